// The key poll and the text comparison. The final wait asks the poll again and again; when no
// key is waiting the poll rests in the kernel until a key or a signal comes before it answers,
// so that the wait neither holds a processor nor wakes while nothing happens. Nothing can tell
// the later answer apart from a quick "no key" asked again.
#include "console/input/key_poll.h"

#include <algorithm>

#include "console/input/key_codes.h"

namespace console {

std::optional<KeyText> keyPoll(platform::Platform& platform,
                               const platform::RedirectionFlags& redirection) {
    if (redirection.input) {
        std::optional<std::uint8_t> byte = platform.readStandardInput();
        if (!byte) return std::nullopt;
        return KeyText(1, static_cast<char>(*byte));
    }
    for (;;) {
        if (!platform.keyArrives(platform::Platform::restUntilKey)) return KeyText{};
        std::optional<KeyCode> key = convertKey(platform.readKey(), ControlMap::off);
        if (!key) return KeyText{};
        if (key->kind == KeyKind::character) return KeyText(1, static_cast<char>(key->code));
        // Ctrl-Break is dropped and the poll looks again.
        if (key->kind == KeyKind::editing && key->code == editing::breakKey && key->scanCode == 0) {
            continue;
        }
        return KeyText{'\0', static_cast<char>(key->scanCode)};
    }
}

int compareTexts(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const int difference = static_cast<unsigned char>(a[i]) - static_cast<unsigned char>(b[i]);
        if (difference != 0) return difference;
    }
    return static_cast<int>(a.size()) - static_cast<int>(b.size());
}

}  // namespace console

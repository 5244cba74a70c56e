// Temporary stand-in for the key poll: one key record's character, or one redirected byte.
#include "console/input/key_poll.h"

#include "runtime/normal_end.h"

namespace console {

KeyText keyPoll(platform::Platform& platform, const runtime::RedirectionFlags& redirection) {
    if (redirection.input) {
        const auto byte = platform.readStandardInput();
        if (!byte) runtime::normalEnd();
        return KeyText(1, static_cast<char>(*byte));
    }
    if (!platform.keyWaiting()) return {};
    return KeyText(1, static_cast<char>(platform.readKey().character));
}

int compareTexts(std::string_view a, std::string_view b) {
    return a.compare(b);
}

}  // namespace console

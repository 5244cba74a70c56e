// Random terminal input into the layer that reads the terminal: a terminfo entry, whose keys
// the key decoder is given, and the bytes the terminal sends, fed to the decoder split at random
// points. The decoder gives the same key records however the bytes are split, and holds
// nothing once its wait is over; every capability the entry gives lies within its bytes; the
// position reply taken from the bytes is one the terminal can send.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <random>
#include <string>
#include <string_view>

#include "platform/terminal/key_decoder.h"
#include "platform/terminal/position_reply.h"
#include "platform/terminal/terminfo_entry.h"
#include "platform/terminal/terminfo_keys.h"

namespace {

using platform::KeyRecord;
using namespace platform::terminal;

void check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

// The input's parts: a choice byte, the entry's length (16 bits, little-endian) and bytes, a
// seed for the split points, then the terminal's bytes.
struct Input {
    std::uint8_t choice = 0;
    std::string_view entry;
    std::uint32_t seed = 0;
    std::string_view typed;
};

Input split(std::string_view data) {
    Input input;
    auto take = [&](std::size_t count) {
        const std::string_view part = data.substr(0, count);
        data.remove_prefix(part.size());
        return part;
    };
    const std::string_view head = take(3);
    if (head.size() == 3) {
        input.choice = static_cast<std::uint8_t>(head[0]);
        input.entry = take(static_cast<unsigned char>(head[1]) |
                           static_cast<std::size_t>(static_cast<unsigned char>(head[2])) << 8);
    }
    for (char byte : take(4)) input.seed = input.seed << 8 | static_cast<unsigned char>(byte);
    input.typed = data;
    return input;
}

bool within(std::string_view part, std::string_view whole) {
    return part.empty() || (part.data() >= whole.data() &&
                            part.data() + part.size() <= whole.data() + whole.size());
}

void checkEntry(const TerminfoEntry& entry, std::string_view bytes) {
    // Past every string capability the format names, so that the end of the entry's is reached.
    constexpr int strings = 600;
    for (int index = -1; index < strings; ++index) {
        if (const auto text = entry.string(index))
            check(within(*text, bytes), "a capability lies outside the entry");
    }
    entry.hasExtendedString("kDC5");
}

struct Decoded {
    std::deque<KeyRecord> keys;
    int untypable = 0;
};

// The bytes fed whole, or in pieces of 1 to 8 bytes that pieces chooses, then the wait ended.
Decoded decode(const KeyDecoderOptions& base, bool lateReply, std::string_view bytes,
               std::minstd_rand* pieces) {
    Decoded decoded;
    KeyDecoderOptions options = base;
    options.untypable = [&decoded] { ++decoded.untypable; };
    KeyDecoder decoder(options);
    if (lateReply) decoder.dropLateReply();
    while (!bytes.empty()) {
        const std::size_t length =
            pieces ? 1 + (*pieces)() % std::min<std::size_t>(bytes.size(), 8) : bytes.size();
        decoder.feed(bytes.substr(0, length), decoded.keys);
        bytes.remove_prefix(length);
    }
    decoder.endWait(decoded.keys);
    check(!decoder.holding(), "the decoder holds bytes after its wait");
    return decoded;
}

void checkPositionReply(std::string_view typed) {
    std::string bytes(typed);
    const auto position = takePositionReply(bytes);
    if (!position) {
        check(bytes == typed, "the bytes changed without a reply");
        return;
    }
    check(position->row <= 99999, "the reply's row has more than five digits");
    check(position->column <= 99999, "the reply's column has more than five digits");
    check(bytes.size() + 6 <= typed.size(), "less than a reply was taken");
}

}  // namespace

// The choice byte: bit 0 a UTF-8 locale, bit 1 a late position reply expected, bit 2 Backspace
// sends BS rather than DEL, bit 3 the terminal is st (its own key forms).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Input input = split({reinterpret_cast<const char*>(data), size});
    const TerminfoEntry entry(input.entry);
    checkEntry(entry, input.entry);
    KeyDecoderOptions options;
    options.utf8 = (input.choice & 1) != 0;
    options.erase = (input.choice & 4) != 0 ? 0x08 : 0x7F;
    options.kind = (input.choice & 8) != 0 ? TerminalKind::st : TerminalKind::other;
    options.described = keysOfTerminfoEntry(entry);
    const bool lateReply = (input.choice & 2) != 0;
    const Decoded whole = decode(options, lateReply, input.typed, nullptr);
    std::minstd_rand pieces(input.seed);
    const Decoded split = decode(options, lateReply, input.typed, &pieces);
    check(split.keys == whole.keys, "the split bytes give other keys");
    check(split.untypable == whole.untypable, "the split bytes give other beeps");
    checkPositionReply(input.typed);
    return 0;
}

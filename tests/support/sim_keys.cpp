/*
 * Turns text into a queue of key records, one per character in order, each pairing a scan code
 * found by position in a row with the character's own byte.
 */
#include "support/sim_keys.h"

#include <string_view>

namespace testing_support {

namespace {

constexpr std::string_view unshifted = "1234567890-=\0\0qwertyuiop[]\0\0asdfghjkl;'`\0\\zxcvbnm,./";
constexpr std::string_view shifted = "!@#$%^&*()_+\0\0QWERTYUIOP{}\0\0ASDFGHJKL:\"~\0|ZXCVBNM<>?";
constexpr std::uint8_t firstScanCode = 0x02;

std::uint8_t scanCodeOf(char character) {
    if (character == ' ') return 0x39;
    for (std::string_view row : {unshifted, shifted}) {
        const std::size_t at = row.find(character);
        // Both rows share positions: '3' and '#' are at index 2, so each gives 0x04.
        if (at != std::string_view::npos) return static_cast<std::uint8_t>(firstScanCode + at);
    }
    return 0x39;
}

}  // namespace

std::deque<platform::KeyRecord> typed(std::string_view text) {
    std::deque<platform::KeyRecord> keys;
    for (char character : text) {
        // Without this case a carriage return would get the fallback code 0x39, not Enter's 0x1C.
        keys.push_back(
            character == '\r'
                ? enterKey
                : platform::KeyRecord{scanCodeOf(character), static_cast<std::uint8_t>(character)});
    }
    return keys;
}

}  // namespace testing_support

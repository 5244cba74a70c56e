#include "support/typing/sim_keys.h"

#include <string_view>

#include "platform/pc_key_codes.h"

namespace testing_support {

namespace {

// A character without a key of its own comes with the scan code of the space bar.
std::uint8_t scanCodeOf(char character) {
    const std::uint8_t code = platform::pc::scanCodeOf(character);
    return code != 0 ? code : platform::pc::scan::space;
}

}  // namespace

std::deque<platform::KeyRecord> typed(std::string_view text) {
    std::deque<platform::KeyRecord> keys;
    for (char character : text) {
        keys.push_back(
            character == '\r'
                ? enterKey
                : platform::KeyRecord{scanCodeOf(character), static_cast<std::uint8_t>(character)});
    }
    return keys;
}

}  // namespace testing_support

#pragma once
// Key records as a PC keyboard delivers them for typed text, for the in-memory PC's queues.

#include <deque>
#include <string_view>

#include "platform/pc_key_codes.h"
#include "platform/platform.h"

namespace testing_support {

inline constexpr platform::KeyRecord enterKey{platform::pc::scan::enter, '\r'};
inline constexpr platform::KeyRecord ctrlC = platform::pc::withControl('c');
using platform::pc::ctrlBreak;
inline constexpr platform::KeyRecord upArrow{platform::pc::scan::up,
                                             platform::pc::enhancedKeyCharacter};

// Each character as its key on a US layout types it (platform::pc::typed); "\r" is Enter.
inline std::deque<platform::KeyRecord> typed(std::string_view text) {
    std::deque<platform::KeyRecord> keys;
    for (char character : text) {
        keys.push_back(character == '\r' ? enterKey : platform::pc::typed(character));
    }
    return keys;
}

}  // namespace testing_support

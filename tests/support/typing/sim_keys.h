#pragma once
// Key records as a PC keyboard delivers them for typed text, for the in-memory PC's queues.

#include <deque>
#include <string_view>

#include "platform/pc_key_codes.h"
#include "platform/platform.h"

namespace testing_support {

inline constexpr platform::KeyRecord enterKey{platform::pc::scan::enter, '\r'};
inline constexpr platform::KeyRecord ctrlC = platform::pc::withControl('c');
inline constexpr platform::KeyRecord ctrlBreak{0, 0};
inline constexpr platform::KeyRecord upArrow{platform::pc::scan::up,
                                             platform::pc::enhancedKeyCharacter};

// Each character with the scan code of its key on a US layout; "\r" is Enter.
std::deque<platform::KeyRecord> typed(std::string_view text);

}  // namespace testing_support

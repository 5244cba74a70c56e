#pragma once
// Key records as a PC keyboard delivers them for typed text, for the in-memory PC's queues.

#include <deque>
#include <string_view>

#include "platform/platform.h"

namespace testing_support {

inline constexpr platform::KeyRecord enterKey{0x1C, 0x0D};
inline constexpr platform::KeyRecord ctrlC{0x2E, 0x03};
inline constexpr platform::KeyRecord ctrlBreak{0x00, 0x00};
inline constexpr platform::KeyRecord upArrow{0x48, 0xE0};

// Each character with the scan code of its key on a US layout; "\r" is Enter.
std::deque<platform::KeyRecord> typed(std::string_view text);

}  // namespace testing_support

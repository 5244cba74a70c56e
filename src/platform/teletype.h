#pragma once
// The teletype of the machine's console output on a screen of cells, for the platforms that
// keep the cells themselves: a character is stored at the cursor, which wraps at once at the
// right edge, and a line feed on the last row scrolls the whole screen.

#include <cstdint>

#include "platform/platform.h"

namespace platform {

// Writes one character through the screen's cell services and gives the cursor after it.
CursorPosition teletypeWrite(Platform& screen, CursorPosition cursor, std::uint8_t character);

}  // namespace platform

#pragma once
// The screen model of the whole run: size, text window, cursor and the redirected column.

#include <cstdint>

#include "platform/platform.h"

namespace console {

inline constexpr std::uint8_t textAttribute = 0x07;  // light grey on black, never changed

struct ConsoleState {
    int width = 80;
    int height = 25;
    int windowTop = 1;
    int windowBottom = 24;
    int cursorRow = 1;
    int cursorColumn = 1;  // 1 .. width + 1; width + 1 is the deferred wrap
    int redirectedColumn = 1;
    bool scrollAtFirstOutput = false;
    bool screenPrepared = false;
    platform::CursorShape savedShape;  // found at set-up, given back at the end
    platform::CursorShape shownShape;  // the shape last set on the platform
};

}  // namespace console

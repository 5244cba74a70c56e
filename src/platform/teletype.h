#pragma once
// The teletype of the machine's direct console output, and of standard output on the console,
// on the screen's cell services: a character is stored at the cursor, which wraps at once at
// the right edge, and a line feed on the last row scrolls the whole screen.

#include <string_view>

#include "platform/platform.h"

namespace platform {

// Writes the characters from the screen's cursor on and leaves the cursor after them.
void teletypeWrite(Platform& screen, std::string_view characters);
// The same with every code shown as its glyph, those of the controls (bell, backspace, line
// feed, carriage return) included.
void teletypeWriteGlyphs(Platform& screen, std::string_view codes);

}  // namespace platform

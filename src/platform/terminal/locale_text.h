#pragma once
// Text from outside the program (an environment value) is in the locale's encoding; the screen
// shows PC character codes. The text's characters are taken as typed characters are read
// (key_sequence.h) and put through code page 437.

#include <string>
#include <string_view>

namespace platform::terminal {

// Each character that code page 437 has becomes its code; a byte that is no character, and the
// bytes of a character the code page lacks, stay as they are, shown as their glyphs.
std::string codePageText(std::string_view text, bool utf8);

}  // namespace platform::terminal

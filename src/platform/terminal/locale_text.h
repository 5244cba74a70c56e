#pragma once
// Text from outside the program (an environment value) is in the locale's encoding; the screen
// shows PC character codes. The text's characters are taken as typed characters are read
// (key_sequence.h) and put through code page 437.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace platform::terminal {

struct ShownCharacter {
    std::uint8_t code;
    // The character is the glyph of a control code: shown as that glyph, never as the control
    // (a note sign is no carriage return).
    bool glyph;
};

// ASCII stays as it is, controls included. Each other character that code page 437 shows, the
// glyphs of its control codes included, becomes its code; one the code page lacks is '?'. A
// byte that is no character stays as it is, shown as its glyph.
std::vector<ShownCharacter> codePageText(std::string_view text, bool utf8);

// Writes the text's characters (codePageText) at the screen's cursor like a teletype, each
// control code's glyph as that glyph.
void writeShownText(Platform& screen, std::string_view text, bool utf8);

}  // namespace platform::terminal

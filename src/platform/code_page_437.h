#pragma once
// The PC character set on a console that shows Unicode: every code 00h..FFh has a glyph, the
// control codes 01h..1Fh and 7Fh included.

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// The glyph's code point (00h shows as a blank).
char16_t glyphCodePoint(std::uint8_t code);
// The glyph in UTF-8, written into the caller's buffer (1 to 3 bytes).
std::string_view utf8Glyph(std::uint8_t code, char (&buffer)[3]);
// The closest printable ASCII character, for terminals that do not take UTF-8.
char asciiGlyph(std::uint8_t code);
// The code 80h..FFh whose glyph is the typed character. The glyphs of the control codes are
// left out: typing a note sign must not end a line.
std::optional<std::uint8_t> codeForTypedCharacter(char32_t point);
// The code 01h..FFh whose glyph is the character, the glyphs of the control codes included: for
// text that is shown, not typed.
std::optional<std::uint8_t> codeShowing(char32_t point);

}  // namespace platform

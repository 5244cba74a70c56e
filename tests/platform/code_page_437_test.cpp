// The PC character set shown on a terminal: a glyph for every code, control codes included.
#include <gtest/gtest.h>

#include "platform/code_page_437.h"

namespace platform {
namespace {

// Each row is checked in both forms. The rows mix control codes, plain ASCII and the upper half,
// where a glyph such as 0xC4 becomes a line-drawing character in UTF-8 but a plain '-' in ASCII.
TEST(CodePage437, GlyphsInUtf8AndAscii) {
    struct Case {
        std::uint8_t code;
        std::string_view utf8;
        char ascii;
    };
    const Case cases[] = {
        {0x00, " ", ' '},      {0x01, "\u263a", 'o'}, {0x0D, "\u266a", '*'}, {0x1B, "\u2190", '<'},
        {0x20, " ", ' '},      {0x41, "A", 'A'},      {0x7E, "~", '~'},      {0x7F, "\u2302", '^'},
        {0x80, "\u00c7", 'C'}, {0x82, "\u00e9", 'e'}, {0x9E, "\u20a7", 'P'}, {0xB3, "\u2502", '|'},
        {0xC4, "\u2500", '-'}, {0xC5, "\u253c", '+'}, {0xCD, "\u2550", '='}, {0xDB, "\u2588", '#'},
        {0xE3, "\u03c0", 'p'}, {0xFB, "\u221a", 'v'}, {0xFF, "\u00a0", ' '},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.code));
        // Three bytes hold the longest glyph in the table, with no room for a terminator: U+263A
        // is E2 98 BA.
        char buffer[3];
        EXPECT_EQ(utf8Glyph(c.code, buffer), c.utf8);
        EXPECT_EQ(asciiGlyph(c.code), c.ascii);
    }
}

TEST(CodePage437, EveryAsciiGlyphIsPrintable) {
    // The counter is an int because an eight-bit one would wrap from 255 to 0 and never end the
    // loop.
    for (int code = 0; code < 256; ++code) {
        char glyph = asciiGlyph(static_cast<std::uint8_t>(code));
        EXPECT_TRUE(glyph >= 0x20 && glyph < 0x7F) << code;
    }
}

}  // namespace
}  // namespace platform

// Text from the environment as the code page shows it on a terminal.
#include <gtest/gtest.h>

#include "platform/terminal/locale_text.h"

namespace platform::terminal {
namespace {

struct TextCase {
    std::string name;
    std::string text;
    bool utf8;
    std::vector<std::pair<std::uint8_t, bool>> shown;  // code, shown as the glyph
};

void PrintTo(const TextCase& c, std::ostream* out) {
    *out << c.name;
}

class LocaleText : public ::testing::TestWithParam<TextCase> {};

// Fixed: a character that code page 437 has only as a control code's glyph, or lacks, was shown
// byte by byte (a smiling face as three glyphs).
TEST_P(LocaleText, ShowsEachCharacterAsTheCodePageDoes) {
    std::vector<std::pair<std::uint8_t, bool>> shown;
    for (const ShownCharacter c : codePageText(GetParam().text, GetParam().utf8)) {
        shown.push_back({c.code, c.glyph});
    }
    EXPECT_EQ(shown, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    CodePage, LocaleText,
    ::testing::Values(
        TextCase{"AsciiWithItsControls",
                 "a\tb\n",
                 true,
                 {{'a', false}, {'\t', false}, {'b', false}, {'\n', false}}},
        TextCase{"LettersAndALackingSign",
                 "\xc3\xa9\xe2\x82\xacx",
                 true,
                 {{0x82, false}, {'?', false}, {'x', false}}},
        TextCase{"GlyphsOfControlCodes",
                 "\xe2\x98\xba\xe2\x99\xaa\xe2\x8c\x82",
                 true,
                 {{0x01, true}, {0x0D, true}, {0x7F, true}}},
        TextCase{"CharacterBeyondTheBasicPlane", "\xf0\x9f\x98\x80", true, {{'?', false}}},
        TextCase{"ByteThatFormsNoCharacter", "\xe9x", true, {{0xE9, false}, {'x', false}}},
        TextCase{"LatinOneUnderAnotherLocale", "\xe9\xa4", false, {{0x82, false}, {'?', false}}}),
    [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace platform::terminal

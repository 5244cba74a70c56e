// The environment's wide text as the program's code page 437 text.
#include "platform/windows/environment_text.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <ostream>
#include <string>
#include <string_view>

namespace platform::windows {
namespace {

// GoogleTest finds PrintTo through the argument's type and prints the case's name in place of the
// raw strings.
struct TextCase {
    const char* name;
    std::wstring wide;
    std::string characters;
    friend void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }
};

class EnvironmentText : public ::testing::TestWithParam<TextCase> {};

TEST_P(EnvironmentText, IsCodePage437) {
    EXPECT_EQ(codePage437Text(GetParam().wide), GetParam().characters);
}

// U+00E9 becomes the byte 0x82, so the accented word gives 82 74 82. A character without a code
// becomes one question mark; U+1F600 takes two wide units on Windows but still gives a single one,
// while each unpaired surrogate gives its own.
INSTANTIATE_TEST_SUITE_P(
    Characters, EnvironmentText,
    ::testing::Values(TextCase{"Ascii", L"on 1", "on 1"},
                      TextCase{"AccentedLetters", L"\u00e9t\u00e9", "\x82t\x82"},
                      TextCase{"SignsAndBoxes", L"\u00b1\u00bd\u2500\u03c0", "\xF1\xAB\xC4\xE3"},
                      TextCase{"NotInTheCodePage", L"5\u20ac", "5?"},
                      TextCase{"SurrogatePairIsOneCharacter", L"a\U0001F600b", "a?b"},
                      TextCase{"LoneSurrogates", L"\xD83Dx\xDE00", "?x?"},
                      TextCase{"Empty", L"", ""}),
    [](const auto& test) { return std::string(test.param.name); });

// The entries are the process's own, read as wide text.
TEST(EnvironmentEntries, HoldTheProcessVariablesInCodePage437) {
    // The variable is set before the Environment is built, and through the wide call, so the
    // letters do not depend on the system's code page.
    ASSERT_TRUE(SetEnvironmentVariableW(L"ARCSINE_TEST_TEXT", L"\u00e9t\u00e9"));
    const Environment environment;
    std::string found;
    for (const char* const* entry = environment.entries(); *entry != nullptr; ++entry) {
        if (std::string_view(*entry).starts_with("ARCSINE_TEST_TEXT=")) found = *entry;
    }
    EXPECT_EQ(found, "ARCSINE_TEST_TEXT=\x82t\x82");
    // A null value removes the variable, so later tests in this process do not see it.
    SetEnvironmentVariableW(L"ARCSINE_TEST_TEXT", nullptr);
}

}  // namespace
}  // namespace platform::windows

// The key poll on the in-memory PC: key records and redirected bytes to key texts, and the
// text comparison.
#include <gtest/gtest.h>

#include "console/input/key_poll.h"
#include "platform/pc_key_codes.h"
#include "platform/sim/sim_platform.h"

namespace console {
namespace {

using platform::KeyRecord;
namespace pc = platform::pc;
namespace scan = platform::pc::scan;

struct PollCase {
    std::string name;
    std::vector<KeyRecord> keys;
    KeyText text;
};

constexpr KeyRecord letterA = pc::typed('a');

// An extended key: its text is the character 0 and its scan code.
PollCase extendedCase(const std::string& name, std::uint8_t scanCode) {
    return {name, {{scanCode, 0}}, KeyText{'\0', static_cast<char>(scanCode)}};
}

class KeyboardPoll : public ::testing::TestWithParam<PollCase> {};

TEST_P(KeyboardPoll, GivesTheKeyText) {
    platform::sim::SimPlatform sim;
    sim.keys.assign(GetParam().keys.begin(), GetParam().keys.end());
    EXPECT_EQ(keyPoll(sim, {}), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    KeyPoll, KeyboardPoll,
    ::testing::Values(PollCase{"NoKey", {}, ""}, PollCase{"Letter", {letterA}, "a"},
                      // Ctrl-C stays the character 3; Esc, Enter, Backspace are characters.
                      PollCase{"CtrlC", {pc::withControl('c')}, "\x03"},
                      PollCase{"Esc", {{scan::escape, 0x1B}}, "\x1b"},
                      PollCase{"Enter", {{scan::enter, '\r'}}, "\r"},
                      PollCase{"Backspace", {{scan::backspace, '\b'}}, "\b"},
                      PollCase{"Character255", {{0, 0xFF}}, "\xff"},
                      PollCase{"Character128", {{0, 0x80}}, "\x80"},
                      // Extended keys: the character 0 and the key's scan code.
                      extendedCase("F1", scan::f1), extendedCase("Up", scan::up),
                      extendedCase("Delete", scan::del), extendedCase("AltA", pc::scanCodeOf('a')),
                      extendedCase("PageUp", scan::pageUp), extendedCase("ShiftF1", scan::shiftF1),
                      extendedCase("F12", scan::f12),
                      // Ctrl-Break is dropped and the next waiting key taken.
                      PollCase{"CtrlBreakAlone", {pc::ctrlBreak}, ""},
                      PollCase{"CtrlBreakThenLetter", {pc::ctrlBreak, letterA}, "a"},
                      // Discarded keys count as no key and are gone.
                      PollCase{"DiscardedCharacterThenLetter", {{0, 0xFD}, letterA}, ""},
                      PollCase{"DiscardedScanCode", {{scan::f10 + 1, 0}}, ""}),
    [](const auto& test) { return test.param.name; });

TEST(KeyPoll, ConsumesTheKey) {
    platform::sim::SimPlatform sim;
    sim.keys = {{0, 0xFD}, letterA};
    EXPECT_EQ(keyPoll(sim, {}), "");
    EXPECT_EQ(keyPoll(sim, {}), "a");
    EXPECT_EQ(keyPoll(sim, {}), "");
}

TEST(KeyPoll, RedirectedInputGivesBytesAndEndsAtTheEnd) {
    platform::sim::SimPlatform sim;
    sim.inputIsConsole = false;
    sim.standardInput = {0x00, 0xFE, 'x'};
    const platform::RedirectionFlags redirected{false, true};
    EXPECT_EQ(keyPoll(sim, redirected), std::string(1, '\0'));
    EXPECT_EQ(keyPoll(sim, redirected), "\xfe");
    EXPECT_EQ(keyPoll(sim, redirected), "x");
    EXPECT_EQ(keyPoll(sim, redirected), std::nullopt);
}

TEST(CompareTexts, BytesUnsignedThenLength) {
    EXPECT_EQ(compareTexts("", ""), 0);
    EXPECT_NE(compareTexts("a", ""), 0);
    EXPECT_NE(compareTexts(std::string("\0\x3b", 2), ""), 0);
    EXPECT_NE(compareTexts(std::string(1, '\0'), ""), 0);
    EXPECT_GT(compareTexts("\xff", "a"), 0);
    EXPECT_LT(compareTexts("ab", "abc"), 0);
    EXPECT_GT(compareTexts("b", "abc"), 0);
    EXPECT_EQ(compareTexts("abc", "abc"), 0);
}

}  // namespace
}  // namespace console

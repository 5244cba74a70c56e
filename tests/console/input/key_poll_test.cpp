// The key poll on the in-memory PC: key records and redirected bytes to key texts, and the
// text comparison.
#include <gtest/gtest.h>

#include "console/input/key_poll.h"
#include "errors/normal_end.h"
#include "platform/sim/sim_platform.h"

namespace console {
namespace {

using platform::KeyRecord;

struct PollCase {
    std::vector<KeyRecord> keys;
    KeyText text;
};

class KeyboardPoll : public ::testing::TestWithParam<PollCase> {};

TEST_P(KeyboardPoll, GivesTheKeyText) {
    platform::sim::SimPlatform sim;
    sim.keys.assign(GetParam().keys.begin(), GetParam().keys.end());
    EXPECT_EQ(keyPoll(sim, {}), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    KeyPoll, KeyboardPoll,
    ::testing::Values(PollCase{{}, ""}, PollCase{{{0x1E, 'a'}}, "a"},
                      // Ctrl-C stays the character 3; Esc, Enter, Backspace are characters.
                      PollCase{{{0x2E, 0x03}}, "\x03"}, PollCase{{{0x01, 0x1B}}, "\x1b"},
                      PollCase{{{0x1C, 0x0D}}, "\r"}, PollCase{{{0x0E, 0x08}}, "\b"},
                      PollCase{{{0, 0xFF}}, "\xff"}, PollCase{{{0, 0x80}}, "\x80"},
                      // Extended keys: the character 0 and the key's scan code.
                      PollCase{{{0x3B, 0}}, std::string("\0\x3b", 2)},
                      PollCase{{{0x48, 0}}, std::string("\0\x48", 2)},
                      PollCase{{{0x53, 0}}, std::string("\0\x53", 2)},
                      PollCase{{{0x1E, 0}}, std::string("\0\x1e", 2)},
                      PollCase{{{0x49, 0}}, std::string("\0\x49", 2)},
                      PollCase{{{0x54, 0}}, std::string("\0\x54", 2)},
                      PollCase{{{0x86, 0}}, std::string("\0\x86", 2)},
                      // Ctrl-Break is dropped and the next waiting key taken.
                      PollCase{{{0, 0}}, ""}, PollCase{{{0, 0}, {0x1E, 'a'}}, "a"},
                      // Discarded keys count as no key and are gone.
                      PollCase{{{0, 0xFD}, {0x1E, 'a'}}, ""}, PollCase{{{0x45, 0}}, ""}));

TEST(KeyPoll, ConsumesTheKey) {
    platform::sim::SimPlatform sim;
    sim.keys = {{0, 0xFD}, {0x1E, 'a'}};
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
    EXPECT_THROW(keyPoll(sim, redirected), errors::NormalEnd);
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

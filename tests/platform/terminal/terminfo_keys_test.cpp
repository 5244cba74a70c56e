// The key sequences read from compiled terminfo entries: a made-up entry in both formats.
#include <gtest/gtest.h>

#include "platform/pc_key_codes.h"
#include "platform/terminal/terminfo_entry.h"
#include "platform/terminal/terminfo_keys.h"
#include "support/platform/terminal/terminfo_entry_fixture.h"

namespace platform::terminal {
namespace {

namespace scan = pc::scan;
using testing::entry;

TEST(TerminfoKeys, ReadsTheKeyStringsOfBothFormats) {
    for (int magic : {0432, 01036}) {
        const DescribedKeys keys =
            keysOfTerminfoEntry(TerminfoEntry(entry(magic, {{55, "\x7f"},
                                                            {66, "\x1b[[A"},
                                                            {87, "\x1bOA"},
                                                            {164, "\x1b[4~"},
                                                            {219, "\x1b[2;2R"},
                                                            {265, "\x1b[24;3~"}})));
        // The numbered function keys, from kf13 on, apart.
        const KeyStrings named = {
            {"\x1b[[A", {scan::f1, 0}}, {"\x1bOA", {scan::up, 0}}, {"\x1b[4~", {scan::end, 0}}};
        const KeyStrings numbered = {{"\x1b[2;2R", {scan::shiftF1 + 1, 0}},
                                     {"\x1b[24;3~", {scan::altF12, 0}}};
        EXPECT_EQ(keys.named, named) << magic;
        EXPECT_EQ(keys.numbered, numbered) << magic;
    }
}

// Fixed: a key string longer than any key was a key only when it came in one read.
TEST(TerminfoKeys, AStringTooLongForAKeyIsLeftOut) {
    const std::string justShortEnough = "\x1b[" + std::string(28, '1') + "~";
    const std::string tooLong = "\x1b[" + std::string(29, '1') + "~";
    const DescribedKeys keys =
        keysOfTerminfoEntry(TerminfoEntry(entry(0432, {{66, justShortEnough}, {67, tooLong}})));
    EXPECT_EQ(keys.named, (KeyStrings{{justShortEnough, {scan::f1, 0}}}));
}

TEST(TerminfoKeys, SomethingElseGivesNothing) {
    EXPECT_TRUE(keysOfTerminfoEntry(TerminfoEntry("")).named.empty());
    EXPECT_TRUE(keysOfTerminfoEntry(TerminfoEntry("not an entry at all")).named.empty());
    std::string cut = entry(0432, {{66, "\x1bOP"}});
    cut.resize(cut.size() - 3);
    EXPECT_TRUE(keysOfTerminfoEntry(TerminfoEntry(cut)).named.empty());
}

}  // namespace
}  // namespace platform::terminal

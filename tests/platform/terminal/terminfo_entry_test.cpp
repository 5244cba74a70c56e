// The extended capabilities of compiled terminfo entries, after the standard ones: a made-up
// entry in both formats.
#include <gtest/gtest.h>

#include "platform/terminal/terminfo_entry.h"
#include "support/platform/terminal/terminfo_entry_fixture.h"

namespace platform::terminal {
namespace {

using testing::entry;
using testing::extendedPart;

TEST(TerminfoEntry, ExtendedStringsByName) {
    for (int magic : {0432, 01036}) {
        SCOPED_TRACE(magic);
        // An odd-sized standard part, so that the extended one starts after a pad byte.
        const std::string bytes =
            entry(magic, {{66, "\x1b[1P"}},
                  extendedPart({{"Cs", ""}, {"Ss", "\x1b[%p1%d q"}, {"Se", "\x1b[2 q"}}));
        const TerminfoEntry read(bytes);
        EXPECT_EQ(read.string(66), "\x1b[1P");
        EXPECT_TRUE(read.hasExtendedString("Ss"));
        EXPECT_TRUE(read.hasExtendedString("Se"));
        EXPECT_FALSE(read.hasExtendedString("Cs"));  // named, without a value
        EXPECT_FALSE(read.hasExtendedString("AB"));  // a boolean
        EXPECT_FALSE(read.hasExtendedString("S"));
    }
    // No extended part, or one cut short.
    EXPECT_FALSE(TerminfoEntry(entry(0432, {{66, "\x1bOP"}})).hasExtendedString("Ss"));
    std::string cut = entry(0432, {{66, "\x1bOP"}}, extendedPart({{"Ss", "\x1b[%p1%d q"}}));
    cut.resize(cut.size() - 4);
    EXPECT_FALSE(TerminfoEntry(cut).hasExtendedString("Ss"));
    EXPECT_EQ(TerminfoEntry(cut).string(66), "\x1bOP");
}

}  // namespace
}  // namespace platform::terminal

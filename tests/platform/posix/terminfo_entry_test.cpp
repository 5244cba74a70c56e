// The extended capabilities of compiled terminfo entries, after the standard ones: a made-up
// entry in both formats, and the system's own entries where they are installed.
#include <gtest/gtest.h>

#include "platform/posix/terminfo_entry.h"
#include "support/platform/posix/terminfo_entry_fixture.h"

namespace platform::posix {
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

TEST(TerminfoEntry, TheSystemsEntries) {
    auto entryOf = [](const char* term) {
        const char* environment[] = {term, "HOME=/nonexistent", nullptr};
        return terminfoEntry(environment);
    };
    const std::string xterm = entryOf("TERM=xterm-256color"), linux = entryOf("TERM=linux");
    if (xterm.empty() || linux.empty()) GTEST_SKIP() << "no xterm or linux entry installed";
    EXPECT_TRUE(TerminfoEntry(xterm).hasExtendedString("Ss"));
    EXPECT_FALSE(TerminfoEntry(linux).hasExtendedString("Ss"));
}

}  // namespace
}  // namespace platform::posix

// The extended capabilities of compiled terminfo entries, after the standard ones: a made-up
// entry in both formats, and the system's own entries where they are installed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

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

// The entry is searched in TERMINFO, ~/.terminfo, each directory of TERMINFO_DIRS (an empty one
// standing for the system's) and the system directories, under the name's first letter or its
// hex code, and read whole.
TEST(TerminfoEntry, TheSearchTakesTheFirstDirectoryThatHasTheEntry) {
    namespace fs = std::filesystem;
    const fs::path root =
        fs::temp_directory_path() / ("arcsine-terminfo-" + std::to_string(getpid()));
    auto place = [&](const std::string& directory, const std::string& subdirectory,
                     const std::string& contents) {
        fs::create_directories(root / directory / subdirectory);
        std::ofstream(root / directory / subdirectory / "arcsine-test", std::ios::binary)
            << contents;
    };
    const std::string large(10000, 'L');
    place("own", "a", "own");
    place("home/.terminfo", "61", "home");
    place("listed", "a", "listed");
    place("large", "a", large);
    auto in = [&](const std::string& directory) { return (root / directory).string(); };
    struct SearchCase {
        const char* name;
        std::vector<std::string> environment;
        std::string found;
    };
    const SearchCase cases[] = {
        {"TERMINFO first", {"TERMINFO=" + in("own"), "HOME=" + in("home")}, "own"},
        {"the home's, under the hex code",
         {"TERMINFO=" + in("none"), "HOME=" + in("home")},
         "home"},
        {"the listed ones in order, past an empty one",
         {"TERMINFO_DIRS=" + in("none") + "::" + in("listed") + ":" + in("own")},
         "listed"},
        {"a list that ends in a colon", {"TERMINFO_DIRS=" + in("own") + ":"}, "own"},
        {"an entry larger than a block", {"TERMINFO=" + in("large")}, large},
        {"nowhere", {"TERMINFO_DIRS=" + in("none")}, ""},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The first entry of a name counts: a case's own HOME comes before this one.
        std::vector<std::string> entries = c.environment;
        entries.insert(entries.end(), {"TERM=arcsine-test", "HOME=/nonexistent"});
        std::vector<const char*> environment;
        for (const std::string& entry : entries) environment.push_back(entry.c_str());
        environment.push_back(nullptr);
        EXPECT_EQ(terminfoEntry(environment.data()), c.found);
    }
    fs::remove_all(root);
}

}  // namespace
}  // namespace platform::posix

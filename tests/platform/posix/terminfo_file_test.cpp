// The compiled terminfo entries read from their files: the search for a made-up entry, and the
// system's own entries where they are installed.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/pc_key_codes.h"
#include "platform/posix/terminfo_file.h"
#include "platform/terminal/terminfo_entry.h"
#include "platform/terminal/terminfo_keys.h"

namespace platform::posix {
namespace {

using terminal::DescribedKeys;
using terminal::keysOfTerminfoEntry;
using terminal::TerminfoEntry;
namespace scan = pc::scan;

TEST(TerminfoFile, TheSystemsEntries) {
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
TEST(TerminfoFile, TheSearchTakesTheFirstDirectoryThatHasTheEntry) {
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

// What the path names is read only when it is a regular file of an entry's size; anything else
// is no entry, as a missing file is, and the search goes on.
// Fixed: an entry's path that named /dev/zero grew memory without end, and a FIFO blocked the
// start for ever.
TEST(TerminfoFile, OnlyARegularFileOfAnEntrysSizeIsAnEntry) {
    namespace fs = std::filesystem;
    const fs::path root =
        fs::temp_directory_path() / ("arcsine-terminfo-kinds-" + std::to_string(getpid()));
    auto path = [&](const std::string& directory) {
        fs::create_directories(root / directory / "a");
        return root / directory / "a" / "arcsine-test";
    };
    std::ofstream(path("listed"), std::ios::binary) << "listed";
    fs::create_symlink("/dev/zero", path("endless device"));
    ASSERT_EQ(mkfifo(path("fifo").c_str(), 0600), 0);
    fs::create_directories(path("folder"));
    std::ofstream(path("too large"), std::ios::binary) << std::string(70000, 'L');
    for (const char* kind : {"endless device", "fifo", "folder", "too large"}) {
        SCOPED_TRACE(kind);
        const std::string own = "TERMINFO=" + (root / kind).string();
        const std::string listed = "TERMINFO_DIRS=" + (root / "listed").string();
        const char* environment[] = {own.c_str(), listed.c_str(), "TERM=arcsine-test",
                                     "HOME=/nonexistent", nullptr};
        EXPECT_EQ(terminfoEntry(environment), "listed");
    }
    fs::remove_all(root);
}

TEST(TerminfoFile, TheKeysOfTheTerminalsEntry) {
    const char* environment[] = {"TERM=xterm", "HOME=/nonexistent", nullptr};
    const DescribedKeys keys = keysOfTerminfoEntry(TerminfoEntry(terminfoEntry(environment)));
    if (keys.named.empty()) GTEST_SKIP() << "no xterm entry installed";
    EXPECT_EQ(keys.named.at("\x1bOP"), (KeyRecord{scan::f1, 0}));
    EXPECT_EQ(keys.numbered.at("\x1b[1;2P"), (KeyRecord{scan::shiftF1, 0}));
    EXPECT_EQ(keys.named.at("\x1b[Z"), (KeyRecord{scan::tab, 0}));
    const char* unknown[] = {"TERM=../x/xterm", nullptr};
    EXPECT_TRUE(terminfoEntry(unknown).empty());
}

}  // namespace
}  // namespace platform::posix

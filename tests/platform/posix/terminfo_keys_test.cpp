// The key sequences read from compiled terminfo entries: a made-up entry in both formats, and
// the system's own xterm entry where it is installed.
#include <gtest/gtest.h>

#include "platform/pc_key_codes.h"
#include "platform/posix/terminfo_keys.h"

namespace platform::posix {
namespace {

namespace scan = pc::scan;

// Appends the low byte first, the order in which compiled entries keep their 16-bit numbers. A
// negative value works too: -1 becomes FF FF, which marks a string the entry does not have.
void put16(std::string& bytes, int value) {
    bytes += static_cast<char>(value & 0xFF);
    bytes += static_cast<char>((value >> 8) & 0xFF);
}

// An entry with the name "t", no booleans, one number and the strings given by index.
std::string entry(int magic, const std::vector<std::pair<int, std::string>>& strings) {
    // The offset table reaches up to the highest index used, so index 265 alone needs 266 slots.
    // Slots without a string keep -1.
    int count = 0;
    for (const auto& [index, text] : strings) count = std::max(count, index + 1);
    std::string table;
    std::vector<int> offsets(static_cast<std::size_t>(count), -1);
    for (const auto& [index, text] : strings) {
        offsets[static_cast<std::size_t>(index)] = static_cast<int>(table.size());
        table += text + '\0';
    }
    std::string bytes;
    // The header: magic, size of the names, booleans, numbers, string slots, and bytes in the
    // string table. The 12 bytes here and the 2 of the name end on an even offset, so no pad byte
    // is needed before the number.
    for (int value : {magic, 2, 0, 1, count, static_cast<int>(table.size())}) put16(bytes, value);
    // The explicit length keeps the closing NUL, which the size 2 in the header counts.
    bytes += std::string("t\0", 2);
    // The one number takes two bytes in the 0432 format and four in the 01036 one. A reader that
    // took the wrong width would look for the offsets in the wrong place.
    bytes += std::string(magic == 0432 ? 2 : 4, '\x50');
    for (int offset : offsets) put16(bytes, offset);
    return bytes + table;
}

TEST(TerminfoKeys, ReadsTheKeyStringsOfBothFormats) {
    for (int magic : {0432, 01036}) {
        const DescribedKeys keys = keysOfTerminfoEntry(entry(magic, {{55, "\x7f"},
                                                                     {66, "\x1b[[A"},
                                                                     {87, "\x1bOA"},
                                                                     {164, "\x1b[4~"},
                                                                     {219, "\x1b[2;2R"},
                                                                     {265, "\x1b[24;3~"}}));
        // String 55, the lone 7F byte, is left out on purpose: it must give no described key.
        const DescribedKeys expected = {{"\x1b[[A", {scan::f1, 0}},
                                        {"\x1bOA", {scan::up, 0}},
                                        {"\x1b[4~", {scan::end, 0}},
                                        {"\x1b[2;2R", {scan::shiftF1 + 1, 0}},
                                        {"\x1b[24;3~", {scan::altF12, 0}}};
        EXPECT_EQ(keys, expected) << magic;
    }
}

TEST(TerminfoKeys, SomethingElseGivesNothing) {
    EXPECT_TRUE(keysOfTerminfoEntry("").empty());
    EXPECT_TRUE(keysOfTerminfoEntry("not an entry at all").empty());
    std::string cut = entry(0432, {{66, "\x1bOP"}});
    // The table holds four bytes, ESC O P and NUL. One is left, while the header still promises
    // four.
    cut.resize(cut.size() - 3);
    EXPECT_TRUE(keysOfTerminfoEntry(cut).empty());
}

TEST(TerminfoKeys, FindsTheEntryOfTheTerminal) {
    // A HOME that does not exist keeps the user's own entries from changing the result.
    const char* environment[] = {"TERM=xterm", "HOME=/nonexistent", nullptr};
    const DescribedKeys keys = terminfoKeys(environment);
    if (keys.empty()) GTEST_SKIP() << "no xterm entry installed";
    EXPECT_EQ(keys.at("\x1bOP"), (KeyRecord{scan::f1, 0}));
    EXPECT_EQ(keys.at("\x1b[1;2P"), (KeyRecord{scan::shiftF1, 0}));
    EXPECT_EQ(keys.at("\x1b[Z"), (KeyRecord{scan::tab, 0}));
    // A TERM that holds a path rather than a plain name finds no entry.
    const char* unknown[] = {"TERM=../x/xterm", nullptr};
    EXPECT_TRUE(terminfoKeys(unknown).empty());
}

}  // namespace
}  // namespace platform::posix

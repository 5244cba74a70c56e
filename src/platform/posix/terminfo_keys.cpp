/*
 * Turns the terminal's compiled terminfo entry into a map from escape sequences to PC key records.
 * The search takes the terminal's name from the environment, tries the directories in order and
 * hands the first non-empty file to the parser. The parser checks the header, works out where the
 * strings lie and looks up each capability of a fixed index table. A missing or malformed entry
 * gives an empty map, not an error.
 */
#include "platform/posix/terminfo_keys.h"

#include "platform/environment_lookup.h"
#include "platform/pc_key_codes.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

namespace platform::posix {

namespace {

namespace scan = pc::scan;

// Indexes of the key capabilities among the entry's strings, with the PC key of each. The
// first capability of a sequence is the one kept.
std::vector<std::pair<int, KeyRecord>> keyCapabilities() {
    std::vector<std::pair<int, KeyRecord>> capabilities = {
        {59, {scan::del, 0}},       // kdch1
        {61, {scan::down, 0}},      // kcud1
        {66, {scan::f1, 0}},        // kf1
        {67, {scan::f10, 0}},       // kf10
        {76, {scan::home, 0}},      // khome
        {77, {scan::insert, 0}},    // kich1
        {79, {scan::left, 0}},      // kcub1
        {81, {scan::pageDown, 0}},  // knp
        {82, {scan::pageUp, 0}},    // kpp
        {83, {scan::right, 0}},     // kcuf1
        {87, {scan::up, 0}},        // kcuu1
        {148, {scan::tab, 0}},      // kcbt
        {164, {scan::end, 0}},      // kend
        {216, {scan::f11, 0}},      // kf11
        {217, {scan::f12, 0}},      // kf12
    };
    // Maps a run of capabilities to a run of scan codes, both rising in step: with first 68 and
    // count 8, index 70 gets the scan code two above that of F2.
    auto keys = [&](int first, int firstScan, int count) {
        for (int i = 0; i < count; ++i) {
            capabilities.push_back({first + i, {static_cast<std::uint8_t>(firstScan + i), 0}});
        }
    };
    keys(68, scan::f1 + 1, 8);  // kf2..kf9
    // kf13..kf24 are F1..F12 with Shift, kf25..kf36 with Ctrl, kf49..kf60 with Alt.
    keys(218, scan::shiftF1, 10);
    // F11 and F12 have runs of their own below, as their scan codes are not taken to follow those
    // of F10.
    keys(230, scan::ctrlF1, 10);
    keys(254, scan::altF1, 10);
    keys(228, scan::shiftF11, 2);
    keys(240, scan::ctrlF11, 2);
    keys(264, scan::altF11, 2);
    return capabilities;
}

// The result is signed, so the bytes FF FF give -1: callers take a negative value for a bad size
// or an absent string. The caller makes sure that at + 1 is within the bytes.
int littleEndian16(std::string_view bytes, std::size_t at) {
    const auto low = static_cast<unsigned char>(bytes[at]);
    const auto high = static_cast<unsigned char>(bytes[at + 1]);
    return static_cast<std::int16_t>(low | (high << 8));
}

std::string fileContents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return {};
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

// The order is the priority, since the caller stops at the first hit. In TERMINFO_DIRS an empty
// entry means the system directory: "a::b" gives a, /usr/share/terminfo, b.
std::vector<std::string> searchDirectories(const char* const* environment) {
    std::vector<std::string> directories;
    if (const char* own = lookUpEnvironment(environment, "TERMINFO")) directories.emplace_back(own);
    if (const char* home = lookUpEnvironment(environment, "HOME")) {
        directories.push_back(std::string(home) + "/.terminfo");
    }
    if (const char* list = lookUpEnvironment(environment, "TERMINFO_DIRS")) {
        std::istringstream entries(list);
        for (std::string directory; std::getline(entries, directory, ':');) {
            directories.push_back(directory.empty() ? "/usr/share/terminfo" : directory);
        }
    }
    for (const char* system : {"/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo"}) {
        directories.emplace_back(system);
    }
    return directories;
}

}  // namespace

DescribedKeys keysOfTerminfoEntry(std::string_view entry) {
    constexpr int legacyMagic = 0432, extendedNumbersMagic = 01036;
    DescribedKeys keys;
    if (entry.size() < 12) return keys;
    const int magic = littleEndian16(entry, 0);
    if (magic != legacyMagic && magic != extendedNumbersMagic) return keys;
    const int namesSize = littleEndian16(entry, 2), booleans = littleEndian16(entry, 4),
              numbers = littleEndian16(entry, 6), strings = littleEndian16(entry, 8),
              tableSize = littleEndian16(entry, 10);
    if (namesSize < 0 || booleans < 0 || numbers < 0 || strings < 0 || tableSize < 0) return keys;
    // With 21 bytes of names and 38 booleans the numbers would start at 71, so they start at 72;
    // 15 numbers of two bytes then put the string offsets at 102.
    std::size_t offsets = 12 + static_cast<std::size_t>(namesSize + booleans);
    offsets += offsets % 2;  // numbers start on an even byte
    offsets += static_cast<std::size_t>(numbers) * (magic == legacyMagic ? 2 : 4);
    const std::size_t table = offsets + 2 * static_cast<std::size_t>(strings);
    // This one check covers every read below: the offsets lie before the table, and an index is
    // used only when below the count of strings.
    if (table + static_cast<std::size_t>(tableSize) > entry.size()) return keys;
    const std::string_view texts = entry.substr(table, static_cast<std::size_t>(tableSize));
    for (const auto& [index, key] : keyCapabilities()) {
        if (index >= strings) continue;
        const int offset = littleEndian16(entry, offsets + 2 * static_cast<std::size_t>(index));
        // A negative offset marks a capability the terminal lacks.
        if (offset < 0 || static_cast<std::size_t>(offset) >= texts.size()) continue;
        const std::string_view text = texts.substr(static_cast<std::size_t>(offset));
        const std::string_view sequence = text.substr(0, text.find('\0'));
        // Single bytes are ordinary keys; the erase character is taken from the terminal.
        if (sequence.size() > 1 && sequence[0] == 0x1B) keys.emplace(sequence, key);
    }
    return keys;
}

DescribedKeys terminfoKeys(const char* const* environment) {
    const char* term = lookUpEnvironment(environment, "TERM");
    // The name becomes part of a path, so one with a slash is refused.
    if (term == nullptr || *term == '\0' ||
        std::string_view(term).find('/') != std::string_view::npos) {
        return {};
    }
    char hex[3];
    // Without the cast a letter above 7Fh could be negative and print as more than two digits.
    std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(term[0]));
    for (const std::string& directory : searchDirectories(environment)) {
        for (const std::string& subdirectory : {std::string(1, term[0]), std::string(hex)}) {
            const std::string entry = fileContents(directory + "/" + subdirectory + "/" + term);
            // The first non-empty file settles the search, even when the parser finds no keys in
            // it.
            if (!entry.empty()) return keysOfTerminfoEntry(entry);
        }
    }
    return {};
}

}  // namespace platform::posix

#include "platform/posix/terminfo_keys.h"

#include "platform/environment_lookup.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

namespace platform::posix {

namespace {

// Indexes of the key capabilities among the entry's strings, with the PC key of each.
std::vector<std::pair<int, KeyRecord>> keyCapabilities() {
    std::vector<std::pair<int, KeyRecord>> capabilities = {
        {59, {0x53, 0}},   // kdch1
        {61, {0x50, 0}},   // kcud1
        {66, {0x3B, 0}},   // kf1
        {67, {0x44, 0}},   // kf10
        {76, {0x47, 0}},   // khome
        {77, {0x52, 0}},   // kich1
        {79, {0x4B, 0}},   // kcub1
        {81, {0x51, 0}},   // knp
        {82, {0x49, 0}},   // kpp
        {83, {0x4D, 0}},   // kcuf1
        {87, {0x48, 0}},   // kcuu1
        {148, {0x0F, 0}},  // kcbt
        {164, {0x4F, 0}},  // kend
        {216, {0x85, 0}},  // kf11
        {217, {0x86, 0}},  // kf12
    };
    for (int i = 0; i < 8; ++i) {
        capabilities.push_back({68 + i, {static_cast<std::uint8_t>(0x3C + i), 0}});  // kf2..kf9
    }
    // kf13..kf24 are F1..F12 with Shift, kf25..kf36 with Ctrl, kf49..kf60 with Alt.
    constexpr std::pair<int, std::uint8_t> banks[] = {{218, 0x54}, {230, 0x5E}, {254, 0x68}};
    for (auto [first, scan] : banks) {
        for (int i = 0; i < 10; ++i) {
            capabilities.push_back({first + i, {static_cast<std::uint8_t>(scan + i), 0}});
        }
    }
    constexpr std::pair<int, std::uint8_t> elevenTwelve[] = {{228, 0x87}, {240, 0x89}, {264, 0x8B}};
    for (auto [first, scan] : elevenTwelve) {
        capabilities.push_back({first, {scan, 0}});
        capabilities.push_back({first + 1, {static_cast<std::uint8_t>(scan + 1), 0}});
    }
    return capabilities;
}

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
    std::size_t offsets = 12 + static_cast<std::size_t>(namesSize + booleans);
    offsets += offsets % 2;  // numbers start on an even byte
    offsets += static_cast<std::size_t>(numbers) * (magic == legacyMagic ? 2 : 4);
    const std::size_t table = offsets + 2 * static_cast<std::size_t>(strings);
    if (table + static_cast<std::size_t>(tableSize) > entry.size()) return keys;
    const std::string_view texts = entry.substr(table, static_cast<std::size_t>(tableSize));
    for (const auto& [index, key] : keyCapabilities()) {
        if (index >= strings) continue;
        const int offset = littleEndian16(entry, offsets + 2 * static_cast<std::size_t>(index));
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
    if (term == nullptr || *term == '\0' ||
        std::string_view(term).find('/') != std::string_view::npos) {
        return {};
    }
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(term[0]));
    for (const std::string& directory : searchDirectories(environment)) {
        for (const std::string& subdirectory : {std::string(1, term[0]), std::string(hex)}) {
            const std::string entry = fileContents(directory + "/" + subdirectory + "/" + term);
            if (!entry.empty()) return keysOfTerminfoEntry(entry);
        }
    }
    return {};
}

}  // namespace platform::posix

#pragma once
// Made-up compiled terminfo entries: the name "t", no booleans, one number, the standard
// strings given by index, and optionally extended string capabilities by name.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace platform::terminal::testing {

inline void put16(std::string& bytes, int value) {
    bytes += static_cast<char>(value & 0xFF);
    bytes += static_cast<char>((value >> 8) & 0xFF);
}

// Strings with a negative offset are absent.
inline std::pair<std::vector<int>, std::string> stringTable(
    int count, const std::vector<std::pair<int, std::string>>& strings) {
    std::string table;
    std::vector<int> offsets(static_cast<std::size_t>(count), -1);
    for (const auto& [index, text] : strings) {
        offsets[static_cast<std::size_t>(index)] = static_cast<int>(table.size());
        table += text + '\0';
    }
    return {offsets, table};
}

// An extended part of one boolean "AB" and the named strings (an empty value is absent).
inline std::string extendedPart(const std::vector<std::pair<std::string, std::string>>& strings) {
    std::vector<std::pair<int, std::string>> values;
    for (std::size_t i = 0; i < strings.size(); ++i) {
        if (!strings[i].second.empty()) values.push_back({static_cast<int>(i), strings[i].second});
    }
    auto [offsets, table] = stringTable(static_cast<int>(strings.size()), values);
    std::vector<std::string> names = {"AB"};
    for (const auto& [name, value] : strings) names.push_back(name);
    std::vector<int> nameOffsets;
    std::string nameTable;
    for (const std::string& name : names) {
        nameOffsets.push_back(static_cast<int>(nameTable.size()));
        nameTable += name + '\0';
    }
    const int count = static_cast<int>(strings.size());
    std::string bytes;
    for (int value : {1, 0, count, static_cast<int>(values.size() + names.size()),
                      static_cast<int>(table.size() + nameTable.size())}) {
        put16(bytes, value);
    }
    bytes += '\x01';  // AB, then the pad to an even byte
    bytes += '\0';
    for (int offset : offsets) put16(bytes, offset);
    for (int offset : nameOffsets) put16(bytes, offset);
    return bytes + table + nameTable;
}

inline std::string entry(int magic, const std::vector<std::pair<int, std::string>>& strings,
                         const std::string& extended = "") {
    int count = 0;
    for (const auto& [index, text] : strings) count = std::max(count, index + 1);
    auto [offsets, table] = stringTable(count, strings);
    std::string bytes;
    for (int value : {magic, 2, 0, 1, count, static_cast<int>(table.size())}) put16(bytes, value);
    bytes += std::string("t\0", 2);
    bytes += std::string(magic == 0432 ? 2 : 4, '\x50');
    for (int offset : offsets) put16(bytes, offset);
    bytes += table;
    if (!extended.empty() && bytes.size() % 2 != 0) bytes += '\0';
    return bytes + extended;
}

}  // namespace platform::terminal::testing

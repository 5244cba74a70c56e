#include "console/input/key_codes.h"

#include <array>

namespace console {

namespace {

constexpr std::uint8_t discarded = 0;

struct TableEntry {
    KeyKind kind;
    std::uint8_t code;
};

// The key table, indexed by scan code. Code 0 marks a scan code the table discards.
constexpr std::array<TableEntry, 256> makeKeyTable() {
    std::array<TableEntry, 256> table{};
    for (auto& entry : table) entry = {KeyKind::extended, discarded};
    for (int scan = 0x3B; scan <= 0x44; ++scan) {
        table[scan] = {KeyKind::function, static_cast<std::uint8_t>(0x20 + scan - 0x3B)};
    }
    for (int scan = 0x85; scan <= 0x8C; ++scan) {
        table[scan] = {KeyKind::function, static_cast<std::uint8_t>(0x2A + scan - 0x85)};
    }
    constexpr std::uint8_t altLetters[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                             0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                             0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
    for (int letter = 0; letter < 26; ++letter) {
        table[altLetters[letter]] = {KeyKind::function, static_cast<std::uint8_t>(0x41 + letter)};
    }
    constexpr std::pair<std::uint8_t, std::uint8_t> editing[] = {
        {0x73, 0x02}, {0x75, 0x05}, {0x74, 0x06}, {0x47, 0x0B}, {0x77, 0x0C},
        {0x4F, 0x0E}, {0x52, 0x12}, {0x76, 0x1A}, {0x4D, 0x1C}, {0x4B, 0x1D},
        {0x48, 0x1E}, {0x50, 0x1F}, {0x53, 0x7F}};
    for (auto [scan, code] : editing) table[scan] = {KeyKind::editing, code};
    // Keys that have no meaning in the line entry keep their scan code.
    auto extended = [&](int scan) { table[scan] = {KeyKind::extended, 0xFE}; };
    for (int scan : {0x03, 0x0F, 0x49, 0x51, 0x72, 0x84}) extended(scan);
    for (int scan = 0x54; scan <= 0x71; ++scan) extended(scan);
    for (int scan = 0x78; scan <= 0x83; ++scan) extended(scan);
    return table;
}

constexpr std::array<TableEntry, 256> keyTable = makeKeyTable();

}  // namespace

std::optional<KeyCode> convertKey(platform::KeyRecord key, ControlMap map, bool enhanced) {
    // The record the keyboard stores for Ctrl-Break.
    if (key.scanCode == 0 && key.character == 0) return KeyCode{KeyKind::editing, breakCode};
    if (key.character == 0 || (enhanced && (key.character == 0xE0 || key.character == 0xF0))) {
        const TableEntry entry = keyTable[key.scanCode];
        if (entry.code == discarded) return std::nullopt;
        return KeyCode{entry.kind, entry.code, key.scanCode};
    }
    if (key.character == 0xFD) return std::nullopt;
    if (map == ControlMap::on && key.character < 0x20) return mapControlCharacter(key.character);
    return KeyCode{KeyKind::character, key.character};
}

}  // namespace console

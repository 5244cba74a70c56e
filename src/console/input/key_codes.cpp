/*
 * Turns one key record into the key code that the line entry and the key poll share. A table built
 * at compile time has an entry for every scan code, so the conversion only picks a route:
 * Ctrl-Break first, then the table for extended keys, then the control map or the plain character.
 * No state is kept between calls.
 */
#include "console/input/key_codes.h"

#include <array>

#include "platform/pc_key_codes.h"

namespace console {

namespace {

namespace pc = platform::pc;
namespace scan = platform::pc::scan;

// Free to serve as the mark because no editing, function or extended code is 0.
constexpr std::uint8_t discarded = 0;

struct TableEntry {
    KeyKind kind;
    std::uint8_t code;
};

// The key table, indexed by scan code. Code 0 marks a scan code the table discards.
constexpr std::array<TableEntry, 256> makeKeyTable() {
    std::array<TableEntry, 256> table{};
    for (auto& entry : table) entry = {KeyKind::extended, discarded};
    // Maps a run of scan codes to a run of codes: ten from f1 give 20h to 29h.
    auto functions = [&](std::uint8_t firstScan, std::uint8_t firstCode, int count) {
        for (int i = 0; i < count; ++i) {
            table[firstScan + i] = {KeyKind::function, static_cast<std::uint8_t>(firstCode + i)};
        }
    };
    functions(scan::f1, function::f1, 10);
    functions(scan::f11, function::f11, 2);
    functions(scan::shiftF11, function::shiftF11, 6);
    // Scan codes of letters do not follow the alphabet, so each is looked up, while the codes run
    // from 41h to 5Ah.
    for (int letter = 0; letter < 26; ++letter) {
        table[pc::scanCodeOf(static_cast<char>('a' + letter))] = {
            KeyKind::function, static_cast<std::uint8_t>(function::altA + letter)};
    }
    constexpr std::pair<std::uint8_t, std::uint8_t> editingKeys[] = {
        {scan::ctrlLeft, editing::wordLeft},
        {scan::ctrlEnd, editing::eraseToEnd},
        {scan::ctrlRight, editing::wordRight},
        {scan::home, editing::cursorToStart},
        {scan::ctrlHome, editing::ctrlHome},
        {scan::end, editing::cursorToEnd},
        {scan::insert, editing::toggleInsert},
        {scan::ctrlPageDown, editing::ctrlPageDown},
        {scan::right, editing::cursorRight},
        {scan::left, editing::cursorLeft},
        {scan::up, editing::up},
        {scan::down, editing::down},
        {scan::del, editing::deleteAtCursor}};
    for (auto [key, code] : editingKeys) table[key] = {KeyKind::editing, code};
    // Keys that have no meaning in the line entry keep their scan code: Shift, Ctrl and Alt
    // with F1 to F10, Alt with the digit row.
    auto extended = [&](int key) { table[key] = {KeyKind::extended, extendedMarker}; };
    for (int key : {scan::ctrl2, scan::tab, scan::pageUp, scan::pageDown, scan::ctrlPrintScreen,
                    scan::ctrlPageUp}) {
        extended(key);
    }
    for (int key = scan::shiftF1; key < scan::altF1 + 10; ++key) extended(key);
    for (std::size_t i = 0; i < pc::digitRow.size(); ++i)
        extended(scan::alt1 + static_cast<int>(i));
    return table;
}

constexpr std::array<TableEntry, 256> keyTable = makeKeyTable();

}  // namespace

std::optional<KeyCode> convertKey(platform::KeyRecord key, ControlMap map, bool enhanced) {
    // The scan code stays 0, by which the key poll tells this break from a key of the table.
    if (key == pc::ctrlBreak) {
        return KeyCode{KeyKind::editing, editing::breakKey};
    }
    if (key.character == 0 || (enhanced && (key.character == pc::enhancedKeyCharacter ||
                                            key.character == pc::enhancedKeyCharacterAlternate))) {
        const TableEntry entry = keyTable[key.scanCode];
        if (entry.code == discarded) return std::nullopt;
        // The scan code goes along for each kind, since the key poll answers with it and ignores
        // the table's code.
        return KeyCode{entry.kind, entry.code, key.scanCode};
    }
    if (key.character == 0xFD) return std::nullopt;
    // Enter (0Dh) becomes endEntry with the map on, and stays the character 13 with it off.
    if (map == ControlMap::on && key.character < 0x20) return mapControlCharacter(key.character);
    return KeyCode{KeyKind::character, key.character};
}

}  // namespace console

#pragma once
// The codes of the PC keyboard, named once for the key sources that make key records, the key
// table that turns them into key codes, and whoever types keys in a test: the scan codes of the
// keys and the characters their records carry.

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/platform.h"

namespace platform::pc {

// Scan codes: the keys without a character of their own, and those whose record the keyboard
// gives with a character that another key gives too.
namespace scan {
inline constexpr std::uint8_t escape = 0x01, ctrl2 = 0x03, backspace = 0x0E, tab = 0x0F,
                              enter = 0x1C, space = 0x39;
// F2 .. F10 follow each of these in turn.
inline constexpr std::uint8_t f1 = 0x3B, f10 = 0x44, shiftF1 = 0x54, ctrlF1 = 0x5E, altF1 = 0x68;
inline constexpr std::uint8_t f11 = 0x85, f12 = 0x86, shiftF11 = 0x87, shiftF12 = 0x88,
                              ctrlF11 = 0x89, ctrlF12 = 0x8A, altF11 = 0x8B, altF12 = 0x8C;
inline constexpr std::uint8_t home = 0x47, up = 0x48, pageUp = 0x49, left = 0x4B, right = 0x4D,
                              end = 0x4F, down = 0x50, pageDown = 0x51, insert = 0x52, del = 0x53;
inline constexpr std::uint8_t ctrlPrintScreen = 0x72, ctrlLeft = 0x73, ctrlRight = 0x74,
                              ctrlEnd = 0x75, ctrlPageDown = 0x76, ctrlHome = 0x77,
                              ctrlPageUp = 0x84, ctrlUp = 0x8D, ctrlDown = 0x91, ctrlInsert = 0x92,
                              ctrlDelete = 0x93;
inline constexpr std::uint8_t altHome = 0x97, altUp = 0x98, altPageUp = 0x99, altLeft = 0x9B,
                              altRight = 0x9D, altEnd = 0x9F, altDown = 0xA0, altPageDown = 0xA1,
                              altInsert = 0xA2, altDelete = 0xA3;
// The keys of the digit row with Alt, in the row's order from 1 to =.
inline constexpr std::uint8_t alt1 = 0x78;
// The keypad's Enter and / as the enhanced keyboard functions give them.
inline constexpr std::uint8_t enhancedKeypad = 0xE0;
}  // namespace scan

// The keys without a character that the key sources name: the grey keys and F1 .. F12, which
// give a record of their own with Shift, Ctrl and Alt.
namespace named {
// F2 .. F12 follow f1.
enum Key { up, down, left, right, home, end, insert, del, pageUp, pageDown, f1 };
inline constexpr int count = f1 + 12;
}  // namespace named

// Modifier bits as xterm counts them: its parameter m = 1 + bits.
inline constexpr int shiftBit = 1, altBit = 2, ctrlBit = 4;

// The records of the named keys: plain, with Shift, with Ctrl, with Alt.
struct NamedScanCodes {
    std::uint8_t plain, shift, ctrl, alt;
};
inline constexpr std::array<NamedScanCodes, named::count> namedScanCodes = [] {
    using namespace named;
    std::array<NamedScanCodes, count> scans{};
    scans[up] = {scan::up, scan::up, scan::ctrlUp, scan::altUp};
    scans[down] = {scan::down, scan::down, scan::ctrlDown, scan::altDown};
    scans[left] = {scan::left, scan::left, scan::ctrlLeft, scan::altLeft};
    scans[right] = {scan::right, scan::right, scan::ctrlRight, scan::altRight};
    scans[home] = {scan::home, scan::home, scan::ctrlHome, scan::altHome};
    scans[end] = {scan::end, scan::end, scan::ctrlEnd, scan::altEnd};
    scans[insert] = {scan::insert, scan::insert, scan::ctrlInsert, scan::altInsert};
    scans[del] = {scan::del, scan::del, scan::ctrlDelete, scan::altDelete};
    scans[pageUp] = {scan::pageUp, scan::pageUp, scan::ctrlPageUp, scan::altPageUp};
    scans[pageDown] = {scan::pageDown, scan::pageDown, scan::ctrlPageDown, scan::altPageDown};
    for (int i = 0; i < 10; ++i) {
        auto nth = [i](std::uint8_t first) { return static_cast<std::uint8_t>(first + i); };
        scans[f1 + i] = {nth(scan::f1), nth(scan::shiftF1), nth(scan::ctrlF1), nth(scan::altF1)};
    }
    scans[f1 + 10] = {scan::f11, scan::shiftF11, scan::ctrlF11, scan::altF11};
    scans[f1 + 11] = {scan::f12, scan::shiftF12, scan::ctrlF12, scan::altF12};
    return scans;
}();

// The record of a named key (character 0). Alt ranks before Ctrl before Shift, as on the PC.
constexpr KeyRecord namedKey(int key, int modifiers) {
    const NamedScanCodes& scans = namedScanCodes[static_cast<std::size_t>(key)];
    const std::uint8_t code = (modifiers & altBit)     ? scans.alt
                              : (modifiers & ctrlBit)  ? scans.ctrl
                              : (modifiers & shiftBit) ? scans.shift
                                                       : scans.plain;
    return {code, 0};
}

// The characters that the enhanced keyboard functions give for the added keys, such as the
// separate arrow keys, where the others give 0.
inline constexpr std::uint8_t enhancedKeyCharacter = 0xE0, enhancedKeyCharacterAlternate = 0xF0;

// The main block of a US-layout keyboard, row by row: the characters of its keys without and
// with Shift, from the scan code of the row's first key.
struct KeyRow {
    std::uint8_t firstScanCode;
    std::string_view plain, shifted;
};
inline constexpr KeyRow keyRows[] = {
    {0x02, "1234567890-=", "!@#$%^&*()_+"},
    {0x10, "qwertyuiop[]", "QWERTYUIOP{}"},
    {0x1E, "asdfghjkl;'`", "ASDFGHJKL:\"~"},
    {0x2B, "\\zxcvbnm,./", "|ZXCVBNM<>?"},
};
inline constexpr std::string_view digitRow = keyRows[0].plain;

// The scan code of the key that types a printable character; 0 for any other character.
constexpr std::uint8_t scanCodeOf(char character) {
    if (character == ' ') return scan::space;
    for (const KeyRow& row : keyRows) {
        for (std::string_view keys : {row.plain, row.shifted}) {
            const std::size_t at = keys.find(character);
            if (at != std::string_view::npos) {
                return static_cast<std::uint8_t>(row.firstScanCode + at);
            }
        }
    }
    return 0;
}

// The record the keyboard stores for Ctrl-Break: no scan code and no character, which no other
// key gives.
inline constexpr KeyRecord ctrlBreak{0, 0};

// The record of a printable character typed on its key.
constexpr KeyRecord typed(char character) {
    return {scanCodeOf(character), static_cast<std::uint8_t>(character)};
}

// The record of Ctrl with a key: the key's scan code and its character's control code, 00h
// for Ctrl-@ (Ctrl-2) to 1Fh for Ctrl-_.
constexpr KeyRecord withControl(char character) {
    return {scanCodeOf(character), static_cast<std::uint8_t>(character & 0x1F)};
}

// The record of Alt with a key of the main block: the digit row has scan codes of its own, the
// other keys give their own scan code and the character 0.
constexpr KeyRecord withAlt(char character) {
    const std::size_t digit = digitRow.find(character);
    if (digit != std::string_view::npos) return {static_cast<std::uint8_t>(scan::alt1 + digit), 0};
    return {scanCodeOf(character), 0};
}

}  // namespace platform::pc

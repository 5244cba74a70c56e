// The key table: what terminals send for each key, one family of sequences per table, one row
// a key. The families: xterm and its descendants (CSI and SS3 letters, with "1;m" modifiers;
// CSI n ~ with ";m"), VT220 (CSI n ~, F6..F20), rxvt and Eterm (CSI n $ ^ @ for Shift, Ctrl,
// Ctrl-Shift; lower-case arrows for Shift and Ctrl; ESC before a sequence for Alt), the Linux
// console (CSI [ A..E), tmux and screen (SS3 and CSI n ~ forms), and the keypad's SS3 forms that
// some terminals send without NumLock. A terminal's own forms are its quirks (key_quirks.h).
#include "platform/terminal/pc_keys.h"

#include <algorithm>
#include <iterator>

#include "platform/code_page_437.h"
#include "platform/pc_key_codes.h"

namespace platform::terminal {

namespace {

namespace scan = pc::scan;

using namespace pc::named;

constexpr int noKey = -1;

// A named key and the modifier bits its sequence implies.
struct NamedRow {
    char final;
    int key;
    int modifiers;
};

// CSI or SS3 and a letter: xterm's cursor keys, Home, End and F1..F4.
constexpr NamedRow letters[] = {
    {'A', up, 0},     {'B', down, 0},   {'C', right, 0}, {'D', left, 0},
    {'H', home, 0},   {'F', end, 0},    {'P', f1, 0},    {'Q', f1 + 1, 0},
    {'R', f1 + 2, 0}, {'S', f1 + 3, 0}, {'E', noKey, 0},  // the keypad's 5 without NumLock: no key
                                                          // on the PC
};

// rxvt: lower-case arrows are the arrows with Shift after CSI, with Ctrl after SS3.
constexpr NamedRow rxvtCsiArrows[] = {
    {'a', up, pc::shiftBit},
    {'b', down, pc::shiftBit},
    {'c', right, pc::shiftBit},
    {'d', left, pc::shiftBit},
};
constexpr NamedRow rxvtSs3Arrows[] = {
    {'a', up, pc::ctrlBit},
    {'b', down, pc::ctrlBit},
    {'c', right, pc::ctrlBit},
    {'d', left, pc::ctrlBit},
};

// The keypad's SS3 forms. Its digit keys and point send them only while NumLock is off (with
// NumLock on every terminal sends the digits themselves), so they are the keys the PC keypad
// gives without NumLock; its 5 gives none.
constexpr NamedRow keypadWithoutNumLock[] = {
    {'p', insert, 0}, {'q', end, 0},    {'r', down, 0},  {'s', pageDown, 0},
    {'t', left, 0},   {'u', noKey, 0},  {'v', right, 0}, {'w', home, 0},
    {'x', up, 0},     {'y', pageUp, 0}, {'n', del, 0},
};

// The keypad's operators and Enter, the same in every state of NumLock.
struct CharacterRow {
    char final;
    char character;
};
constexpr CharacterRow keypadCharacters[] = {
    {'j', '*'}, {'k', '+'}, {'l', ','}, {'m', '-'}, {'o', '/'}, {'X', '='}, {'M', '\r'},
};

// CSI n ~ (VT220, xterm, rxvt): F13..F20 are Shift-F3..Shift-F10.
struct NumberRow {
    int number;
    int key;
    int modifiers;
};
constexpr NumberRow tildeNumbers[] = {
    {1, home, 0},
    {2, insert, 0},
    {3, del, 0},
    {4, end, 0},
    {5, pageUp, 0},
    {6, pageDown, 0},
    {7, home, 0},  // rxvt
    {8, end, 0},   // rxvt
    {11, f1, 0},
    {12, f1 + 1, 0},
    {13, f1 + 2, 0},
    {14, f1 + 3, 0},
    {15, f1 + 4, 0},
    {17, f1 + 5, 0},
    {18, f1 + 6, 0},
    {19, f1 + 7, 0},
    {20, f1 + 8, 0},
    {21, f1 + 9, 0},
    {23, f1 + 10, 0},
    {24, f1 + 11, 0},
    {25, f1 + 2, pc::shiftBit},
    {26, f1 + 3, pc::shiftBit},
    {28, f1 + 4, pc::shiftBit},
    {29, f1 + 5, pc::shiftBit},
    {31, f1 + 6, pc::shiftBit},
    {32, f1 + 7, pc::shiftBit},
    {33, f1 + 8, pc::shiftBit},
    {34, f1 + 9, pc::shiftBit},
};

// rxvt ends CSI n with another final for Shift, Ctrl and both.
struct FinalModifiers {
    char final;
    int modifiers;
};
constexpr FinalModifiers tildeFinals[] = {
    {'~', 0},
    {'$', pc::shiftBit},
    {'^', pc::ctrlBit},
    {'@', pc::shiftBit | pc::ctrlBit},
};

// The Linux console's F1..F5: CSI [ A..E.
constexpr NamedRow linuxFunctions[] = {
    {'A', f1, 0}, {'B', f1 + 1, 0}, {'C', f1 + 2, 0}, {'D', f1 + 3, 0}, {'E', f1 + 4, 0},
};

template <typename Row, std::size_t count, typename Key>
const Row* findRow(const Row (&rows)[count], Key key, Key Row::*field) {
    const Row* row = std::find_if(std::begin(rows), std::end(rows),
                                  [&](const Row& candidate) { return candidate.*field == key; });
    return row == std::end(rows) ? nullptr : row;
}

template <std::size_t count>
const NamedRow* findFinal(const NamedRow (&rows)[count], char final) {
    return findRow(rows, final, &NamedRow::final);
}

std::optional<KeyRecord> named(const NamedRow* row, int modifiers) {
    if (row == nullptr || row->key == noKey) return std::nullopt;
    return pc::namedKey(row->key, modifiers | row->modifiers);
}

// The control characters with keys of their own; the others are Ctrl with the key of the
// character 40h above (Ctrl-2, the NUL key, gives 0). On a terminal LF is the Enter key, as
// the erase character is Backspace: Enter sends LF where the terminal's modes or its keypad
// make it so.
KeyRecord asciiKey(std::uint8_t byte, std::uint8_t erase) {
    if (byte == erase || byte == '\b') return {scan::backspace, '\b'};
    switch (byte) {
        case '\t':
            return {scan::tab, '\t'};
        case '\r':
        case '\n':
            return {scan::enter, '\r'};
        case 0x1B:
            return {scan::escape, 0x1B};
        case 0x7F:
            return {scan::backspace, 0x7F};  // Ctrl-Backspace when Backspace sends ^H
        default:
            break;
    }
    if (byte < 0x20) return pc::withControl(static_cast<char>(byte + 0x40));
    return pc::typed(static_cast<char>(byte));
}

std::optional<KeyRecord> character(char32_t point, std::uint8_t erase) {
    if (point < 0x80) return asciiKey(static_cast<std::uint8_t>(point), erase);
    // Characters of the code page without a key of their own come as Alt and the numeric
    // keypad gives them: scan code 0.
    if (auto code = codeForTypedCharacter(point)) return KeyRecord{0, *code};
    return std::nullopt;
}

// A character typed with Alt: letters and the digit row have their own records; keys the
// keyboard service gives nothing for with Alt are left out.
std::optional<KeyRecord> altCharacter(char32_t point, std::uint8_t erase) {
    if (point > 0x20 && point < 0x7F) return pc::withAlt(static_cast<char>(point));
    if (point == 0x1B) return KeyRecord{scan::escape, 0};
    if (point == '\r' || point == '\n') return KeyRecord{scan::enter, 0};
    if (point == erase) return KeyRecord{scan::backspace, 0};
    return std::nullopt;
}

// xterm's "1;m": the modifier bits from the parameter.
int modifierBits(const KeySequence& sequence, int index) {
    const int m = sequence.parameter(index, 1);
    return m >= 2 && m <= 16 ? (m - 1) & 7 : 0;
}

std::optional<KeyRecord> tildeKey(const KeySequence& sequence, int modifiers) {
    const FinalModifiers* final = findRow(tildeFinals, sequence.final, &FinalModifiers::final);
    const NumberRow* row = findRow(tildeNumbers, sequence.parameter(0, 0), &NumberRow::number);
    if (final == nullptr || row == nullptr) return std::nullopt;
    if (sequence.final == '~') modifiers |= modifierBits(sequence, 1);
    return pc::namedKey(row->key, modifiers | row->modifiers | final->modifiers);
}

std::optional<KeyRecord> csiKey(const KeySequence& sequence) {
    if (sequence.privateMarker) return std::nullopt;
    const int modifiers = sequence.alt ? pc::altBit : 0;
    if (sequence.final == 'Z') return KeyRecord{scan::tab, 0};  // Shift-Tab
    if (const NamedRow* row = findFinal(letters, sequence.final)) {
        // CSI 1 ; m letter, or the letter alone.
        if (sequence.parameterCount > 2 || sequence.parameter(0, 1) != 1) return std::nullopt;
        return named(row, modifiers | modifierBits(sequence, 1));
    }
    if (const NamedRow* row = findFinal(rxvtCsiArrows, sequence.final))
        return named(row, modifiers);
    return tildeKey(sequence, modifiers);
}

std::optional<KeyRecord> ss3Key(const KeySequence& sequence, std::uint8_t erase) {
    int modifiers = sequence.alt ? pc::altBit : 0;
    if (sequence.parameterCount > 0)
        modifiers |= modifierBits(sequence, sequence.parameterCount - 1);
    if (const NamedRow* row = findFinal(letters, sequence.final)) return named(row, modifiers);
    if (const NamedRow* row = findFinal(keypadWithoutNumLock, sequence.final))
        return named(row, modifiers);
    if (const NamedRow* row = findFinal(rxvtSs3Arrows, sequence.final))
        return named(row, modifiers);
    if (const CharacterRow* row = findRow(keypadCharacters, sequence.final, &CharacterRow::final)) {
        return asciiKey(static_cast<std::uint8_t>(row->character), erase);
    }
    return std::nullopt;
}

}  // namespace

std::optional<KeyRecord> pcKey(const KeySequence& sequence, std::uint8_t erase) {
    using Kind = KeySequence::Kind;
    switch (sequence.kind) {
        case Kind::character:
            return character(sequence.point, erase);
        case Kind::alt:
            return altCharacter(sequence.point, erase);
        case Kind::csi:
            return csiKey(sequence);
        case Kind::ss3:
            return ss3Key(sequence, erase);
        case Kind::linuxFunction:
            return named(findFinal(linuxFunctions, sequence.final), 0);
        case Kind::invalid:
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace platform::terminal

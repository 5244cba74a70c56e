// Terminal sequences covered: xterm and its descendants (CSI A..D, H, F, P..S with "1;m"
// modifiers, CSI n ~ with ";m"), VT220 (CSI n ~, F6..F20), rxvt (CSI n $ ^ @ for Shift, Ctrl,
// Ctrl-Shift; CSI a..d and SS3 a..d for Shift and Ctrl arrows; ESC before a sequence for Alt),
// the Linux console (CSI [ A..E), tmux and screen (SS3 and CSI n ~ forms), application
// cursor and keypad modes (SS3 A..D, SS3 j..y, SS3 M for the keypad's Enter).
#include "platform/terminal/pc_keys.h"

#include "platform/code_page_437.h"
#include "platform/pc_key_codes.h"

namespace platform::terminal {

namespace {

namespace scan = pc::scan;

using namespace pc::named;

// The control characters with keys of their own; the others are Ctrl with the key of the
// character 40h above (Ctrl-2, the NUL key, gives 0).
KeyRecord asciiKey(std::uint8_t byte, std::uint8_t erase) {
    if (byte == erase || byte == '\b') return {scan::backspace, '\b'};
    switch (byte) {
        case '\t':
            return {scan::tab, '\t'};
        case '\r':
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
    const bool printable = point > 0x20 && point < 0x7F;
    const auto character = static_cast<char>(point);
    const bool letter = (point >= 'a' && point <= 'z') || (point >= 'A' && point <= 'Z');
    if (letter || (printable && pc::digitRow.find(character) != std::string_view::npos)) {
        return pc::withAlt(character);
    }
    if (point == 0x1B) return KeyRecord{scan::escape, 0};
    if (point == '\r') return KeyRecord{scan::enter, 0};
    if (point == erase) return KeyRecord{scan::backspace, 0};
    if (printable) return pc::withAlt(character);
    return std::nullopt;
}

// xterm's "1;m": the modifier bits from the second parameter.
int modifierBits(const KeySequence& sequence, int index) {
    const int m = sequence.parameter(index, 1);
    return m >= 2 && m <= 16 ? (m - 1) & 7 : 0;
}

// VT220 numbers of CSI n ~: -1 when unknown; F13..F20 are Shift-F3..Shift-F10.
int tildeKey(int number, int& modifiers) {
    switch (number) {
        case 1:
        case 7:
            return home;
        case 2:
            return insert;
        case 3:
            return del;
        case 4:
        case 8:
            return end;
        case 5:
            return pageUp;
        case 6:
            return pageDown;
        case 11:
        case 12:
        case 13:
        case 14:
        case 15:
            return f1 + number - 11;
        case 17:
        case 18:
        case 19:
        case 20:
        case 21:
            return f1 + 5 + number - 17;
        case 23:
        case 24:
            return f1 + 10 + number - 23;
        default:
            break;
    }
    constexpr int shiftedFunction[] = {25, 26, 28, 29, 31, 32, 33, 34};
    for (int i = 0; i < 8; ++i) {
        if (number == shiftedFunction[i]) {
            modifiers |= pc::shiftBit;
            return f1 + 2 + i;
        }
    }
    return -1;
}

int letterKey(char final) {
    switch (final) {
        case 'A':
            return up;
        case 'B':
            return down;
        case 'C':
            return right;
        case 'D':
            return left;
        case 'H':
            return home;
        case 'F':
            return end;
        case 'P':
        case 'Q':
        case 'R':
        case 'S':
            return f1 + final - 'P';
        default:
            return -1;
    }
}

// rxvt: lower-case arrows are the arrows with Shift after CSI and with Ctrl after SS3.
int rxvtArrow(char final) {
    switch (final) {
        case 'a':
            return up;
        case 'b':
            return down;
        case 'c':
            return right;
        case 'd':
            return left;
        default:
            return -1;
    }
}

std::optional<KeyRecord> csiKey(const KeySequence& sequence) {
    if (sequence.privateMarker) return std::nullopt;
    int modifiers = sequence.alt ? pc::altBit : 0;
    int key = -1;
    switch (sequence.final) {
        case 'Z':
            return KeyRecord{scan::tab, 0};  // Shift-Tab
        case '~':
        case '$':
        case '^':
        case '@':
            key = tildeKey(sequence.parameter(0, 0), modifiers);
            if (sequence.final == '~') modifiers |= modifierBits(sequence, 1);
            if (sequence.final == '$' || sequence.final == '@') modifiers |= pc::shiftBit;
            if (sequence.final == '^' || sequence.final == '@') modifiers |= pc::ctrlBit;
            break;
        default:
            key = letterKey(sequence.final);
            if (key >= 0) {
                if (sequence.parameterCount > 2 || sequence.parameter(0, 1) != 1)
                    return std::nullopt;
                modifiers |= modifierBits(sequence, 1);
            } else if ((key = rxvtArrow(sequence.final)) >= 0) {
                modifiers |= pc::shiftBit;
            }
    }
    if (key < 0) return std::nullopt;
    return pc::namedKey(key, modifiers);
}

// The keypad in transmit mode. Its digit keys send SS3 p..y, and its point SS3 n, only while
// NumLock is off: with NumLock on every terminal sends the digits themselves. So they are the
// keys the PC keypad gives without NumLock (its 5 gives none); the operators and Enter send the
// same key in both states.
std::optional<KeyRecord> keypadKey(char final, int modifiers, std::uint8_t erase) {
    constexpr int withoutNumLock[] = {insert, end,   down, pageDown, left,
                                      -1,     right, home, up,       pageUp};
    if (final >= 'p' && final <= 'y') {
        const int key = withoutNumLock[final - 'p'];
        if (key < 0) return std::nullopt;
        return pc::namedKey(key, modifiers);
    }
    if (final == 'n') return pc::namedKey(del, modifiers);
    if (final == 'M') return KeyRecord{scan::enter, '\r'};
    constexpr char operators[] = "*+,-./";
    if (final >= 'j' && final <= 'o')
        return asciiKey(static_cast<std::uint8_t>(operators[final - 'j']), erase);
    if (final == 'X') return asciiKey('=', erase);
    return std::nullopt;
}

std::optional<KeyRecord> ss3Key(const KeySequence& sequence, std::uint8_t erase) {
    int modifiers = sequence.alt ? pc::altBit : 0;
    if (sequence.parameterCount > 0)
        modifiers |= modifierBits(sequence, sequence.parameterCount - 1);
    if (int key = letterKey(sequence.final); key >= 0) return pc::namedKey(key, modifiers);
    if (int key = rxvtArrow(sequence.final); key >= 0)
        return pc::namedKey(key, modifiers | pc::ctrlBit);
    return keypadKey(sequence.final, modifiers, erase);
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
            if (sequence.final >= 'A' && sequence.final <= 'E')
                return pc::namedKey(f1 + sequence.final - 'A', 0);
            return std::nullopt;
        case Kind::invalid:
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace platform::terminal

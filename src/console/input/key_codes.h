#pragma once
// The key code: the one form in which the line entry and the key poll receive keys. A key
// record of the keyboard (scan code and character) becomes a key code through the key table
// for extended keys and, for the line entry, the control-character map for typed control
// characters.

#include <cstdint>
#include <optional>

#include "platform/platform.h"

namespace console {

// The editing codes, named for the action the line entry takes on them, or for their keys
// where it refuses them.
namespace editing {
inline constexpr std::uint8_t wordLeft = 0x02, breakKey = 0x03, eraseToEnd = 0x05, wordRight = 0x06,
                              ctrlG = 0x07, deleteBackwards = 0x08, tab = 0x09, nothing = 0x0A,
                              cursorToStart = 0x0B, ctrlHome = 0x0C, endEntry = 0x0D,
                              cursorToEnd = 0x0E, toggleInsert = 0x12, toggleFunctionKeyLine = 0x14,
                              eraseAll = 0x15, ctrlPageDown = 0x1A, cursorRight = 0x1C,
                              cursorLeft = 0x1D, up = 0x1E, down = 0x1F, deleteAtCursor = 0x7F;
}  // namespace editing

// The function-key codes: F2 .. F10 follow f1, Shift-F12, Ctrl-F11, Ctrl-F12, Alt-F11 and
// Alt-F12 follow shiftF11, Alt-B .. Alt-Z follow altA.
namespace function {
inline constexpr std::uint8_t f1 = 0x20, f11 = 0x2A, f12 = 0x2B, shiftF11 = 0x2C, altA = 0x41;
}  // namespace function

// The marker of the extended-key code, which carries the scan code of a key without a meaning
// in the line entry.
inline constexpr std::uint8_t extendedMarker = 0xFE;

enum class KeyKind : std::uint8_t {
    character,  // an ordinary character 1..255
    editing,    // 02h..1Fh or 7Fh, dispatched through the editing table
    function,   // 20h..2Bh F1..F12, 2Ch..31h Shift/Ctrl/Alt-F11/F12, 41h..5Ah Alt-A..Alt-Z
    extended,   // a key without a meaning in the line entry, carried with its scan code
};

struct KeyCode {
    KeyKind kind = KeyKind::character;
    std::uint8_t code = 0;
    // The key's own scan code when it came from an extended key, else 0.
    std::uint8_t scanCode = 0;
    friend constexpr bool operator==(KeyCode, KeyCode) = default;
};

// Whether typed codes 0..31 go through the control-character map: the line entry asks for it,
// the key poll does not.
enum class ControlMap : bool { off, on };

// Nothing when the key table discards the key (the character 253, extended keys that are not
// in the table). enhanced: the characters E0h and F0h, which the enhanced keyboard functions
// give for the added keys, mark extended keys as the character 0 does.
std::optional<KeyCode> convertKey(platform::KeyRecord key, ControlMap map, bool enhanced = false);

// The control characters that the map turns into editing codes of their own.
constexpr bool isMappedControl(std::uint8_t code) {
    switch (code) {
        case 0x01:
        case 0x04:
        case 0x0F:
        case 0x10:
        case 0x11:
        case 0x13:
            return false;
        default:
            return code < 0x16 || code > 0x1A;
    }
}

// A typed code 0..31 through the control-character map; the code 0, which only redirected input
// can give, becomes the ordinary character 254. Inline: every byte of a redirected input passes
// it.
constexpr KeyCode mapControlCharacter(std::uint8_t code) {
    if (code == 0) return {KeyKind::character, 254};
    if (code == '\x1b') return {KeyKind::editing, editing::eraseAll};
    if (code < 0x20 && isMappedControl(code)) return {KeyKind::editing, code};
    return {KeyKind::character, code};
}

}  // namespace console

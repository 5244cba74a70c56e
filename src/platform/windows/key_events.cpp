#include "platform/windows/key_events.h"

#include "platform/code_page_437.h"
#include "platform/pc_key_codes.h"

namespace platform::windows {

namespace {

constexpr DWORD ctrlKeys = LEFT_CTRL_PRESSED | RIGHT_CTRL_PRESSED;
constexpr DWORD altKeys = LEFT_ALT_PRESSED | RIGHT_ALT_PRESSED;

int namedKeyOf(WORD virtualKey) {
    switch (virtualKey) {
        case VK_UP:
            return pc::named::up;
        case VK_DOWN:
            return pc::named::down;
        case VK_LEFT:
            return pc::named::left;
        case VK_RIGHT:
            return pc::named::right;
        case VK_HOME:
            return pc::named::home;
        case VK_END:
            return pc::named::end;
        case VK_INSERT:
            return pc::named::insert;
        case VK_DELETE:
            return pc::named::del;
        case VK_PRIOR:
            return pc::named::pageUp;
        case VK_NEXT:
            return pc::named::pageDown;
        default:
            if (virtualKey >= VK_F1 && virtualKey <= VK_F12)
                return pc::named::f1 + (virtualKey - VK_F1);
            return -1;
    }
}

// The numeric keypad's keys, with Num Lock on (digits) or off (the movement keys without
// ENHANCED_KEY), which compose a character while Alt is held.
bool composesWithAlt(const KEY_EVENT_RECORD& event) {
    const WORD key = event.wVirtualKeyCode;
    if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9) return true;
    if ((event.dwControlKeyState & ENHANCED_KEY) != 0) return false;
    return key == VK_CLEAR || (namedKeyOf(key) >= 0 && namedKeyOf(key) < pc::named::f1);
}

// Keys that change others, or that the console takes for itself (Ctrl-Break is the break).
bool givesNoRecord(WORD key) {
    switch (key) {
        case VK_SHIFT:
        case VK_CONTROL:
        case VK_MENU:
        case VK_CAPITAL:
        case VK_NUMLOCK:
        case VK_SCROLL:
        case VK_LWIN:
        case VK_RWIN:
        case VK_APPS:
        case VK_PAUSE:
        case VK_CANCEL:
            return true;
        default:
            return false;
    }
}

int modifierBits(DWORD state) {
    return ((state & SHIFT_PRESSED) ? pc::shiftBit : 0) | ((state & ctrlKeys) ? pc::ctrlBit : 0) |
           ((state & altKeys) ? pc::altBit : 0);
}

// Alt with a key of the typewriter: the digit row, minus and equals have records of their
// own, the other keys their scan code with character 0.
std::optional<KeyRecord> altKey(std::uint8_t scan) {
    if (scan == 0) return std::nullopt;
    const std::uint8_t digitRowStart = pc::keyRows[0].firstScanCode;
    if (scan >= digitRowStart && scan < digitRowStart + pc::digitRow.size()) {
        return KeyRecord{static_cast<std::uint8_t>(pc::scan::alt1 + scan - digitRowStart), 0};
    }
    return KeyRecord{scan, 0};
}

TranslatedKey typedCharacter(char16_t point, std::uint8_t scan) {
    if (point >= 0xDC00 && point <= 0xDFFF) return {};  // the second half was beeped already
    if (point < 0x80) {
        if (scan == 0) scan = pc::scanCodeOf(static_cast<char>(point));
        return {KeyRecord{scan, static_cast<std::uint8_t>(point)}};
    }
    if (auto code = codeForTypedCharacter(point)) return {KeyRecord{scan, *code}};
    return {std::nullopt, true};
}

}  // namespace

TranslatedKey translateKeyEvent(const KEY_EVENT_RECORD& event) {
    const char16_t point = static_cast<char16_t>(event.uChar.UnicodeChar);
    const WORD key = event.wVirtualKeyCode;
    const auto scan = static_cast<std::uint8_t>(event.wVirtualScanCode);
    if (!event.bKeyDown) {
        if (key == VK_MENU && point != 0) return typedCharacter(point, 0);
        return {};
    }
    if (givesNoRecord(key)) return {};
    const DWORD state = event.dwControlKeyState;
    // AltGr, which the console reports as right Alt with left Ctrl, types characters.
    const bool altGr = (state & RIGHT_ALT_PRESSED) && (state & LEFT_CTRL_PRESSED) && point != 0;
    const bool alt = (state & altKeys) != 0 && !altGr;
    if (alt && composesWithAlt(event)) return {};
    if (int named = namedKeyOf(key); named >= 0) return {pc::namedKey(named, modifierBits(state))};
    if (key == VK_TAB && (state & SHIFT_PRESSED)) return {KeyRecord{pc::scan::tab, 0}};
    if (key == VK_TAB && (state & ctrlKeys)) return {};
    if (alt) return {key == VK_TAB ? std::nullopt : altKey(scan)};
    if (point == 0) {
        // Ctrl-2 is the NUL key; the other keys without a character give nothing.
        if (key == '2' && (state & ctrlKeys)) return {KeyRecord{pc::scan::ctrl2, 0}};
        return {};
    }
    return typedCharacter(point, scan);
}

}  // namespace platform::windows

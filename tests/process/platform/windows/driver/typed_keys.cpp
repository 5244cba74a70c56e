#include "typed_keys.h"

#include <cwctype>

namespace console_driver {

namespace {

struct NamedKey {
    const wchar_t* name;
    WORD virtualKey;
    WORD scanCode;
    wchar_t character;
    bool grey;  // one of the keys apart from the keypad: ENHANCED_KEY
};

constexpr NamedKey namedKeys[] = {
    {L"Enter", VK_RETURN, 0x1C, L'\r', false},
    {L"Esc", VK_ESCAPE, 0x01, 0x1B, false},
    {L"Tab", VK_TAB, 0x0F, L'\t', false},
    {L"Backspace", VK_BACK, 0x0E, 0x08, false},
    {L"Ins", VK_INSERT, 0x52, 0, true},
    {L"Del", VK_DELETE, 0x53, 0, true},
    {L"Home", VK_HOME, 0x47, 0, true},
    {L"End", VK_END, 0x4F, 0, true},
    {L"Left", VK_LEFT, 0x4B, 0, true},
    {L"Right", VK_RIGHT, 0x4D, 0, true},
    {L"Up", VK_UP, 0x48, 0, true},
    {L"Down", VK_DOWN, 0x50, 0, true},
};

INPUT_RECORD keyEvent(bool down, WORD virtualKey, WORD scanCode, wchar_t character, DWORD state) {
    INPUT_RECORD event{};
    event.EventType = KEY_EVENT;
    event.Event.KeyEvent.bKeyDown = down;
    event.Event.KeyEvent.wRepeatCount = 1;
    event.Event.KeyEvent.wVirtualKeyCode = virtualKey;
    event.Event.KeyEvent.wVirtualScanCode = scanCode;
    event.Event.KeyEvent.uChar.UnicodeChar = character;
    event.Event.KeyEvent.dwControlKeyState = state;
    return event;
}

void press(std::vector<INPUT_RECORD>& events, WORD virtualKey, WORD scanCode, wchar_t character,
           DWORD state) {
    events.push_back(keyEvent(true, virtualKey, scanCode, character, state));
    events.push_back(keyEvent(false, virtualKey, scanCode, character, state));
}

// A character of the layout's keys as the keyboard gives it; any other as the console gives
// a character it composed, with no key of its own.
void typeCharacter(std::vector<INPUT_RECORD>& events, wchar_t character) {
    const SHORT key = VkKeyScanW(character);
    if (key == -1) {
        press(events, 0, 0, character, 0);
        return;
    }
    const WORD virtualKey = LOBYTE(key);
    const DWORD state = (HIBYTE(key) & 1) ? SHIFT_PRESSED : 0;
    press(events, virtualKey, static_cast<WORD>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC)),
          character, state);
}

bool pressNamed(std::vector<INPUT_RECORD>& events, std::wstring name) {
    DWORD state = 0;
    if (name.rfind(L"C-", 0) == 0) {
        state = LEFT_CTRL_PRESSED;
        name.erase(0, 2);
    }
    for (const NamedKey& key : namedKeys) {
        if (name != key.name) continue;
        press(events, key.virtualKey, key.scanCode, state != 0 ? 0 : key.character,
              state | (key.grey ? ENHANCED_KEY : 0));
        return true;
    }
    if (name.size() != 1 || !std::iswlower(name[0])) return false;
    // Ctrl with a letter types the control character of the letter.
    const WORD virtualKey = static_cast<WORD>(std::towupper(name[0]));
    const wchar_t character = state != 0 ? static_cast<wchar_t>(name[0] - L'a' + 1) : name[0];
    press(events, virtualKey, static_cast<WORD>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC)),
          character, state);
    return true;
}

// The other records a person causes in the console's input: the window gaining the focus and
// the mouse moving over it.
bool otherEvent(std::vector<INPUT_RECORD>& events, const std::wstring& name) {
    INPUT_RECORD event{};
    if (name == L"Focus") {
        event.EventType = FOCUS_EVENT;
        event.Event.FocusEvent.bSetFocus = TRUE;
    } else if (name == L"Mouse") {
        event.EventType = MOUSE_EVENT;
        event.Event.MouseEvent.dwMousePosition = {5, 5};
        event.Event.MouseEvent.dwEventFlags = MOUSE_MOVED;
    } else {
        return false;
    }
    events.push_back(event);
    return true;
}

// NAME*N: a key held until the console reports N presses in one event with that repeat count.
bool pressHeld(std::vector<INPUT_RECORD>& events, std::wstring name) {
    WORD repeats = 1;
    if (const std::size_t star = name.find(L'*', 1); star != std::wstring::npos) {
        repeats = static_cast<WORD>(std::stoi(name.substr(star + 1)));
        name.resize(star);
    }
    const std::size_t first = events.size();
    if (name.size() == 1) {
        typeCharacter(events, name[0]);
    } else if (otherEvent(events, name)) {
        return true;
    } else if (!pressNamed(events, name)) {
        return false;
    }
    events[first].Event.KeyEvent.wRepeatCount = repeats;
    return true;
}

}  // namespace

bool keyEvents(const std::wstring& typed, std::vector<INPUT_RECORD>& events) {
    for (std::size_t at = 0; at < typed.size(); ++at) {
        if (typed[at] != L'{') {
            typeCharacter(events, typed[at]);
            continue;
        }
        const std::size_t close = typed.find(L'}', at);
        if (close == std::wstring::npos) return false;
        if (!pressHeld(events, typed.substr(at + 1, close - at - 1))) return false;
        at = close;
    }
    return true;
}

}  // namespace console_driver

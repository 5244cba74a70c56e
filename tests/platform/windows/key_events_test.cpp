// Console key events as the PC's key records.
#include "platform/windows/key_events.h"

#include <gtest/gtest.h>

namespace platform::windows {
namespace {

// The defaults describe a key going down with no modifier, so a case spells out only what differs.
struct Event {
    WORD virtualKey;
    WORD scan;
    wchar_t character;
    DWORD state = 0;
    BOOL down = TRUE;
};

// Builds the console's own record from the short form, with a repeat count of one, and passes it
// through the translation under test.
TranslatedKey translate(Event given) {
    KEY_EVENT_RECORD event{};
    event.bKeyDown = given.down;
    event.wRepeatCount = 1;
    event.wVirtualKeyCode = given.virtualKey;
    event.wVirtualScanCode = given.scan;
    event.uChar.UnicodeChar = given.character;
    event.dwControlKeyState = given.state;
    return translateKeyEvent(event);
}

struct KeyCase {
    const char* name;
    Event event;
    KeyRecord record;
};

class RecordedKeys : public ::testing::TestWithParam<KeyCase> {};

// A key that gives a record must not also be marked untypable. The ASSERT stops the test before an
// empty optional is read.
TEST_P(RecordedKeys, GiveThePcRecord) {
    const TranslatedKey key = translate(GetParam().event);
    ASSERT_TRUE(key.record.has_value());
    EXPECT_EQ(*key.record, GetParam().record);
    EXPECT_FALSE(key.untypable);
}

// ENHANCED_KEY marks the grey keys beside the keypad, whose scan codes are the same as the
// keypad's: both Up keys send 0x48.
constexpr DWORD shift = SHIFT_PRESSED, ctrl = LEFT_CTRL_PRESSED, alt = LEFT_ALT_PRESSED,
                grey = ENHANCED_KEY;

// A record is a scan code and a character, with 0 for keys that have none. Modifiers can change
// the scan code: Ctrl turns Left from 0x4B into 0x73, Shift turns F1 from 0x3B into 0x54, and Alt
// turns the digit 1 from 0x02 into 0x78. AltGr arrives as right Alt with left Ctrl, yet must keep
// its character. An injected x has no scan code and is given 0x2D, that of the X key.
INSTANTIATE_TEST_SUITE_P(
    Keys, RecordedKeys,
    ::testing::Values(
        KeyCase{"Letter", {'A', 0x1E, L'a'}, {0x1E, 'a'}},
        KeyCase{"Digit", {'5', 0x06, L'5'}, {0x06, '5'}},
        KeyCase{"Enter", {VK_RETURN, 0x1C, L'\r'}, {0x1C, 0x0D}},
        KeyCase{"KeypadEnter", {VK_RETURN, 0x1C, L'\r', grey}, {0x1C, 0x0D}},
        KeyCase{"Escape", {VK_ESCAPE, 0x01, 0x1B}, {0x01, 0x1B}},
        KeyCase{"Backspace", {VK_BACK, 0x0E, 0x08}, {0x0E, 0x08}},
        KeyCase{"CtrlBackspace", {VK_BACK, 0x0E, 0x7F, ctrl}, {0x0E, 0x7F}},
        KeyCase{"Tab", {VK_TAB, 0x0F, L'\t'}, {0x0F, 0x09}},
        KeyCase{"ShiftTab", {VK_TAB, 0x0F, L'\t', shift}, {0x0F, 0x00}},
        KeyCase{"CtrlC", {'C', 0x2E, 0x03, ctrl}, {0x2E, 0x03}},
        KeyCase{"CtrlTwo", {'2', 0x03, 0, ctrl | shift}, {0x03, 0x00}},
        KeyCase{"GreyUp", {VK_UP, 0x48, 0, grey}, {0x48, 0}},
        KeyCase{"KeypadUp", {VK_UP, 0x48, 0}, {0x48, 0}},
        KeyCase{"CtrlLeft", {VK_LEFT, 0x4B, 0, ctrl | grey}, {0x73, 0}},
        KeyCase{"CtrlEnd", {VK_END, 0x4F, 0, ctrl | grey}, {0x75, 0}},
        KeyCase{"Delete", {VK_DELETE, 0x53, 0, grey}, {0x53, 0}},
        KeyCase{"PageUp", {VK_PRIOR, 0x49, 0, grey}, {0x49, 0}},
        KeyCase{"F1", {VK_F1, 0x3B, 0}, {0x3B, 0}},
        KeyCase{"ShiftF1", {VK_F1, 0x3B, 0, shift}, {0x54, 0}},
        KeyCase{"AltF12", {VK_F12, 0x58, 0, alt}, {0x8C, 0}},
        KeyCase{"AltLetter", {'A', 0x1E, L'a', alt}, {0x1E, 0}},
        KeyCase{"AltDigit", {'1', 0x02, L'1', alt}, {0x78, 0}},
        KeyCase{"AltEquals", {VK_OEM_PLUS, 0x0D, L'=', alt}, {0x83, 0}},
        KeyCase{"KeypadDigit", {VK_NUMPAD7, 0x47, L'7'}, {0x47, '7'}},
        KeyCase{"AltGrCharacter",
                {'Q', 0x10, L'@', RIGHT_ALT_PRESSED | LEFT_CTRL_PRESSED},
                {0x10, '@'}},
        KeyCase{"CodePageLetter", {VK_OEM_7, 0x28, L'\u00e4'}, {0x28, 0x84}},
        KeyCase{"InjectedCharacter", {0, 0, L'x'}, {0x2D, 'x'}},
        // Alt and digits on the keypad, composed by the console: the character
        // comes with the release of Alt.
        KeyCase{"AltKeypadCharacter", {VK_MENU, 0x38, L'\u00b2', 0, FALSE}, {0x00, 0xFD}}),
    [](const auto& test) { return test.param.name; });

// Neither a record nor the untypable mark may come from these events. Keypad 2 with Alt held is a
// digit of a character being composed, whether it arrives as VK_NUMPAD2 or, without Num Lock, as
// VK_DOWN; a record here would add a stray key to the composed character.
TEST(KeyEvents, GiveNoRecordForModifiersReleasesAndComposing) {
    const Event silent[] = {{VK_SHIFT, 0x2A, 0, shift},
                            {VK_CONTROL, 0x1D, 0, ctrl},
                            {VK_MENU, 0x38, 0, alt},
                            {VK_CAPITAL, 0x3A, 0},
                            {VK_CANCEL, 0x46, 0x03, ctrl | grey},
                            {'A', 0x1E, L'a', 0, FALSE},
                            {VK_NUMPAD2, 0x50, L'2', alt},
                            {VK_DOWN, 0x50, 0, alt},
                            {VK_TAB, 0x0F, L'\t', ctrl}};
    for (const Event& event : silent) {
        const TranslatedKey key = translate(event);
        EXPECT_FALSE(key.record.has_value()) << event.virtualKey;
        EXPECT_FALSE(key.untypable) << event.virtualKey;
    }
}

// The euro sign has no code, and the smiling face counts as untypable too, although code page 437
// draws it for code 1. The first half of a surrogate pair is marked and the second is not, so one
// character is reported once.
TEST(KeyEvents, ACharacterOutsideTheCodePageIsUntypable) {
    for (wchar_t character : {L'\u20ac', L'\u263a', L'\xd83d'}) {
        const TranslatedKey key = translate({0, 0, character});
        EXPECT_FALSE(key.record.has_value());
        EXPECT_TRUE(key.untypable) << static_cast<int>(character);
    }
    // The second half of a pair was beeped with the first.
    EXPECT_FALSE(translate({0, 0, L'\xde00'}).untypable);
}

// This is the silent VK_DOWN event of the test above with only the grey flag added: the flag alone
// decides between composing and the Alt+Down record, where 0x50 becomes 0xA0.
TEST(KeyEvents, TheGreyAltArrowsAreNotComposing) {
    const TranslatedKey key = translate({VK_DOWN, 0x50, 0, alt | grey});
    ASSERT_TRUE(key.record.has_value());
    EXPECT_EQ(*key.record, (KeyRecord{0xA0, 0}));
}

}  // namespace
}  // namespace platform::windows

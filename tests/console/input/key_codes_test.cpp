// Key records to key codes: the key table, the control-character map, and the enhanced
// keyboard's added keys.
#include <gtest/gtest.h>

#include "console/input/key_codes.h"
#include "platform/pc_key_codes.h"

namespace console {
namespace {

using platform::KeyRecord;
using platform::pc::withAlt;
using platform::pc::withControl;
namespace pc = platform::pc;
namespace scan = platform::pc::scan;
namespace code = console::editing;
namespace fn = console::function;

// The first is the character that an enhanced keyboard sends with its separate arrow keys in place
// of 0. The second is the code given to keys that keep only their scan code.
constexpr std::uint8_t added = pc::enhancedKeyCharacter, marker = extendedMarker;

// One conversion: the key record, the state of the control-character map and the kind of keyboard
// go in, and the key code comes out. An empty code means that the key is discarded, which differs
// from a key without an editor meaning: that one still gives a code of the extended kind.
struct KeyCase {
    const char* name;
    KeyRecord record;
    ControlMap map;
    bool enhanced;
    std::optional<KeyCode> code;
};

// Short names for the table below. They also serve the control-character test at the end, so
// renaming one affects both.
constexpr auto on = ControlMap::on, off = ControlMap::off;
constexpr KeyKind character = KeyKind::character, editing = KeyKind::editing,
                  function = KeyKind::function, extended = KeyKind::extended;

// Each table row becomes a test of its own, so one wrong conversion does not hide the others.
class KeyTable : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyTable, Converts) {
    const KeyCase& c = GetParam();
    // Kind, code and scan code are expected together. A row that gives only two values expects the
    // scan code at its default, as for characters and mapped control characters, even when the
    // record itself carries a scan code.
    EXPECT_EQ(convertKey(c.record, c.map, c.enhanced), c.code);
}

// A record is a scan code and a character; character 0 means that the scan code alone identifies
// the key. Function codes run on from a base: F10 is f1 + 9 and Alt-M, the 13th letter, is altA +
// 12. Their scan codes follow the keyboard layout instead, so they are looked up key by key. The
// same record can differ by its setting: Ctrl-C is the break code with the map on and character 3
// with it off, and character 224 alone is discarded on an enhanced keyboard but is an ordinary
// character without one. Row names become test names, so they must be unique and hold only letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    KeyCodes, KeyTable,
    ::testing::Values(
        // Ctrl-Break and Ctrl-C through the map: the same break code; without it Ctrl-C is 3.
        KeyCase{"CtrlBreakMapOn", pc::ctrlBreak, on, false, KeyCode{editing, code::breakKey}},
        KeyCase{"CtrlBreakMapOff", pc::ctrlBreak, off, false, KeyCode{editing, code::breakKey}},
        KeyCase{"CtrlCMapOn", withControl('c'), on, false, KeyCode{editing, code::breakKey}},
        KeyCase{"CtrlCMapOff", withControl('c'), off, false, KeyCode{character, 0x03}},
        // Function keys and Alt letters.
        KeyCase{"F1", {scan::f1, 0}, on, false, KeyCode{function, fn::f1, scan::f1}},
        KeyCase{"F10", {scan::f10, 0}, on, false, KeyCode{function, fn::f1 + 9, scan::f10}},
        KeyCase{"F11", {scan::f11, 0}, on, false, KeyCode{function, fn::f11, scan::f11}},
        KeyCase{"F12", {scan::f12, 0}, on, false, KeyCode{function, fn::f12, scan::f12}},
        KeyCase{"ShiftF11",
                {scan::shiftF11, 0},
                on,
                false,
                KeyCode{function, fn::shiftF11, scan::shiftF11}},
        KeyCase{"AltF12",
                {scan::altF12, 0},
                on,
                false,
                KeyCode{function, fn::shiftF11 + 5, scan::altF12}},
        KeyCase{"AltA", withAlt('a'), on, false,
                KeyCode{function, fn::altA, withAlt('a').scanCode}},
        KeyCase{"AltZ", withAlt('z'), on, false,
                KeyCode{function, fn::altA + 25, withAlt('z').scanCode}},
        KeyCase{"AltM", withAlt('m'), on, false,
                KeyCode{function, fn::altA + 12, withAlt('m').scanCode}},
        // Editing keys, the separate arrows of an enhanced keyboard alike.
        KeyCase{"Left", {scan::left, 0}, on, false, KeyCode{editing, code::cursorLeft, scan::left}},
        KeyCase{"EnhancedLeft",
                {scan::left, added},
                on,
                true,
                KeyCode{editing, code::cursorLeft, scan::left}},
        KeyCase{"EnhancedRightMapOff",
                {scan::right, added},
                off,
                true,
                KeyCode{editing, code::cursorRight, scan::right}},
        KeyCase{
            "Delete", {scan::del, 0}, on, false, KeyCode{editing, code::deleteAtCursor, scan::del}},
        KeyCase{"CtrlLeft",
                {scan::ctrlLeft, 0},
                on,
                false,
                KeyCode{editing, code::wordLeft, scan::ctrlLeft}},
        KeyCase{"CtrlHome",
                {scan::ctrlHome, 0},
                on,
                false,
                KeyCode{editing, code::ctrlHome, scan::ctrlHome}},
        KeyCase{"Up", {scan::up, 0}, on, false, KeyCode{editing, code::up, scan::up}},
        // Keys without a meaning in the editor keep their scan code.
        KeyCase{"ShiftF1KeepsItsScanCode",
                {scan::shiftF1, 0},
                on,
                false,
                KeyCode{extended, marker, scan::shiftF1}},
        KeyCase{"AltF10KeepsItsScanCode",
                {scan::altF1 + 9, 0},
                on,
                false,
                KeyCode{extended, marker, scan::altF1 + 9}},
        KeyCase{"PageUpKeepsItsScanCode",
                {scan::pageUp, 0},
                on,
                false,
                KeyCode{extended, marker, scan::pageUp}},
        KeyCase{"ShiftTabKeepsItsScanCode",
                {scan::tab, 0},
                on,
                false,
                KeyCode{extended, marker, scan::tab}},
        KeyCase{"Ctrl2KeepsItsScanCode",
                {scan::ctrl2, 0},
                on,
                false,
                KeyCode{extended, marker, scan::ctrl2}},
        KeyCase{"AltEqualsKeepsItsScanCode", withAlt('='), on, false,
                KeyCode{extended, marker, withAlt('=').scanCode}},
        KeyCase{"CtrlPageUpKeepsItsScanCode",
                {scan::ctrlPageUp, 0},
                on,
                false,
                KeyCode{extended, marker, scan::ctrlPageUp}},
        // Discarded: scan codes outside the table, and the character 253.
        KeyCase{"ScanCodeAfterF10IsDiscarded", {scan::f10 + 1, 0}, on, false, std::nullopt},
        KeyCase{"CtrlUpIsDiscarded", {scan::ctrlUp, 0}, on, false, std::nullopt},
        KeyCase{"LoneEnhancedCharacterIsDiscarded", {0, added}, on, true, std::nullopt},
        KeyCase{"LoneAlternateEnhancedCharacterIsDiscarded",
                {0, pc::enhancedKeyCharacterAlternate},
                off,
                true,
                std::nullopt},
        KeyCase{"Character253IsDiscarded", {0, 0xFD}, on, false, std::nullopt},
        // Without the enhanced keyboard, 224 and 240 are characters.
        KeyCase{
            "Character224WithoutEnhancedKeyboard", {0, 0xE0}, on, false, KeyCode{character, 0xE0}},
        // The control-character map.
        KeyCase{"EscMapOn", {scan::escape, 0x1B}, on, false, KeyCode{editing, code::eraseAll}},
        KeyCase{"EscMapOff", {scan::escape, 0x1B}, off, false, KeyCode{character, 0x1B}},
        KeyCase{"Backspace",
                {scan::backspace, '\b'},
                on,
                false,
                KeyCode{editing, code::deleteBackwards}},
        KeyCase{"Enter", {scan::enter, '\r'}, on, false, KeyCode{editing, code::endEntry}},
        KeyCase{"CtrlBackslash", withControl('\\'), on, false, KeyCode{editing, code::cursorRight}},
        KeyCase{"CtrlUnderscore", withControl('_'), on, false, KeyCode{editing, code::down}},
        KeyCase{"CtrlA", withControl('a'), on, false, KeyCode{character, 0x01}},
        KeyCase{"CtrlZ", withControl('z'), on, false, KeyCode{character, 0x1A}},
        KeyCase{"CtrlS", withControl('s'), on, false, KeyCode{character, 0x13}},
        KeyCase{"CtrlBackspace", {scan::backspace, 0x7F}, on, false, KeyCode{character, 0x7F}},
        KeyCase{"Character255", {0, 0xFF}, on, false, KeyCode{character, 0xFF}},
        KeyCase{"Character128", {0, 0x80}, on, false, KeyCode{character, 0x80}}),
    [](const auto& test) { return std::string(test.param.name); });

// Goes through the whole control range, so that a code added to the map or lost from it shows up,
// which the selected rows of the table above could miss. Of the 31 codes from 1 to 31, eleven stay
// characters, Esc becomes the erase code, and the other 19 turn into editing codes.
TEST(ControlCharacterMap, MapsExactlyTheListedCodes) {
    // The codes that the map leaves as characters, among them 1 for Ctrl-A, 19 for Ctrl-S and 26
    // for Ctrl-Z. Code 0 could not be listed here, because the string is built from a literal that
    // ends at its first zero byte.
    const std::string stayOrdinary = "\x01\x04\x0f\x10\x11\x13\x16\x17\x18\x19\x1a";
    // The loop variable has the same name as the namespace alias, but a name before :: is looked
    // up only among namespaces and types, so code::eraseAll still means the editing code.
    for (int code = 1; code < 0x20; ++code) {
        const KeyCode mapped = mapControlCharacter(static_cast<std::uint8_t>(code));
        // Esc is expected by the name of its editing code, not by its own number as in the last
        // branch.
        if (code == 0x1B) {
            EXPECT_EQ(mapped, (KeyCode{editing, code::eraseAll}));
        } else if (stayOrdinary.find(static_cast<char>(code)) != std::string::npos) {
            EXPECT_EQ(mapped, (KeyCode{character, static_cast<std::uint8_t>(code)})) << code;
        } else {
            // The number stays and only the kind changes: 3 becomes the editing code 3, which is
            // the break code that the table expects for Ctrl-C with the map on.
            EXPECT_EQ(mapped, (KeyCode{editing, static_cast<std::uint8_t>(code)})) << code;
        }
    }
    // Zero lies outside the loop because it neither keeps its number nor becomes an editing code:
    // it turns into character 254.
    EXPECT_EQ(mapControlCharacter(0), (KeyCode{character, 254}));
    // An ordinary letter passes through unchanged.
    EXPECT_EQ(mapControlCharacter('a'), (KeyCode{character, 'a'}));
}

}  // namespace
}  // namespace console

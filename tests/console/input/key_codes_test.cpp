// Key records to key codes: the key table, the control-character map, and the enhanced
// keyboard's added keys.
#include <gtest/gtest.h>

#include "console/input/key_codes.h"

namespace console {
namespace {

using platform::KeyRecord;

struct KeyCase {
    KeyRecord record;
    ControlMap map;
    bool enhanced;
    std::optional<KeyCode> code;
};

constexpr auto on = ControlMap::on, off = ControlMap::off;
constexpr KeyKind character = KeyKind::character, editing = KeyKind::editing,
                  function = KeyKind::function, extended = KeyKind::extended;

class KeyTable : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyTable, Converts) {
    const KeyCase& c = GetParam();
    EXPECT_EQ(convertKey(c.record, c.map, c.enhanced), c.code);
}

INSTANTIATE_TEST_SUITE_P(
    KeyCodes, KeyTable,
    ::testing::Values(
        // Ctrl-Break and Ctrl-C through the map: the same break code; without it Ctrl-C is 3.
        KeyCase{{0, 0}, on, false, KeyCode{editing, 0x03}},
        KeyCase{{0, 0}, off, false, KeyCode{editing, 0x03}},
        KeyCase{{0x2E, 0x03}, on, false, KeyCode{editing, 0x03}},
        KeyCase{{0x2E, 0x03}, off, false, KeyCode{character, 0x03}},
        // Function keys and Alt letters.
        KeyCase{{0x3B, 0}, on, false, KeyCode{function, 0x20, 0x3B}},
        KeyCase{{0x44, 0}, on, false, KeyCode{function, 0x29, 0x44}},
        KeyCase{{0x85, 0}, on, false, KeyCode{function, 0x2A, 0x85}},
        KeyCase{{0x86, 0}, on, false, KeyCode{function, 0x2B, 0x86}},
        KeyCase{{0x87, 0}, on, false, KeyCode{function, 0x2C, 0x87}},
        KeyCase{{0x8C, 0}, on, false, KeyCode{function, 0x31, 0x8C}},
        KeyCase{{0x1E, 0}, on, false, KeyCode{function, 0x41, 0x1E}},
        KeyCase{{0x2C, 0}, on, false, KeyCode{function, 0x5A, 0x2C}},
        KeyCase{{0x32, 0}, on, false, KeyCode{function, 0x4D, 0x32}},
        // Editing keys, the separate arrows of an enhanced keyboard alike.
        KeyCase{{0x4B, 0}, on, false, KeyCode{editing, 0x1D, 0x4B}},
        KeyCase{{0x4B, 0xE0}, on, true, KeyCode{editing, 0x1D, 0x4B}},
        KeyCase{{0x4D, 0xE0}, off, true, KeyCode{editing, 0x1C, 0x4D}},
        KeyCase{{0x53, 0}, on, false, KeyCode{editing, 0x7F, 0x53}},
        KeyCase{{0x73, 0}, on, false, KeyCode{editing, 0x02, 0x73}},
        KeyCase{{0x77, 0}, on, false, KeyCode{editing, 0x0C, 0x77}},
        KeyCase{{0x48, 0}, on, false, KeyCode{editing, 0x1E, 0x48}},
        // Keys without a meaning in the editor keep their scan code.
        KeyCase{{0x54, 0}, on, false, KeyCode{extended, 0xFE, 0x54}},
        KeyCase{{0x71, 0}, on, false, KeyCode{extended, 0xFE, 0x71}},
        KeyCase{{0x49, 0}, on, false, KeyCode{extended, 0xFE, 0x49}},
        KeyCase{{0x0F, 0}, on, false, KeyCode{extended, 0xFE, 0x0F}},
        KeyCase{{0x03, 0}, on, false, KeyCode{extended, 0xFE, 0x03}},
        KeyCase{{0x83, 0}, on, false, KeyCode{extended, 0xFE, 0x83}},
        KeyCase{{0x84, 0}, on, false, KeyCode{extended, 0xFE, 0x84}},
        // Discarded: scan codes outside the table, and the character 253.
        KeyCase{{0x45, 0}, on, false, std::nullopt}, KeyCase{{0x8D, 0}, on, false, std::nullopt},
        KeyCase{{0x00, 0xE0}, on, true, std::nullopt},
        KeyCase{{0x00, 0xF0}, off, true, std::nullopt},
        KeyCase{{0x00, 0xFD}, on, false, std::nullopt},
        // Without the enhanced keyboard, 224 and 240 are characters.
        KeyCase{{0x00, 0xE0}, on, false, KeyCode{character, 0xE0}},
        // The control-character map.
        KeyCase{{0x01, 0x1B}, on, false, KeyCode{editing, 0x15}},
        KeyCase{{0x01, 0x1B}, off, false, KeyCode{character, 0x1B}},
        KeyCase{{0x0E, 0x08}, on, false, KeyCode{editing, 0x08}},
        KeyCase{{0x1C, 0x0D}, on, false, KeyCode{editing, 0x0D}},
        KeyCase{{0x2B, 0x1C}, on, false, KeyCode{editing, 0x1C}},
        KeyCase{{0x0C, 0x1F}, on, false, KeyCode{editing, 0x1F}},
        KeyCase{{0x1E, 0x01}, on, false, KeyCode{character, 0x01}},
        KeyCase{{0x2C, 0x1A}, on, false, KeyCode{character, 0x1A}},
        KeyCase{{0x1F, 0x13}, on, false, KeyCode{character, 0x13}},
        KeyCase{{0x0E, 0x7F}, on, false, KeyCode{character, 0x7F}},
        KeyCase{{0x00, 0xFF}, on, false, KeyCode{character, 0xFF}},
        KeyCase{{0x00, 0x80}, on, false, KeyCode{character, 0x80}}));

TEST(ControlCharacterMap, MapsExactlyTheListedCodes) {
    const std::string stayOrdinary = "\x01\x04\x0f\x10\x11\x13\x16\x17\x18\x19\x1a";
    for (int code = 1; code < 0x20; ++code) {
        const KeyCode mapped = mapControlCharacter(static_cast<std::uint8_t>(code));
        if (code == 0x1B) {
            EXPECT_EQ(mapped, (KeyCode{editing, 0x15}));
        } else if (stayOrdinary.find(static_cast<char>(code)) != std::string::npos) {
            EXPECT_EQ(mapped, (KeyCode{character, static_cast<std::uint8_t>(code)})) << code;
        } else {
            EXPECT_EQ(mapped, (KeyCode{editing, static_cast<std::uint8_t>(code)})) << code;
        }
    }
    EXPECT_EQ(mapControlCharacter(0), (KeyCode{character, 254}));
    EXPECT_EQ(mapControlCharacter('a'), (KeyCode{character, 'a'}));
}

}  // namespace
}  // namespace console

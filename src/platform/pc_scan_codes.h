#pragma once
// The scan codes of the PC keyboard service: the records it gives for the named keys with
// Shift, Ctrl and Alt, and the key of the US layout for each typewriter character.

#include <cstdint>

#include "platform/platform.h"

namespace platform::pc {

// F2..F12 follow f1.
enum NamedKey { up, down, left, right, home, end, insert, del, pageUp, pageDown, f1 };
inline constexpr int namedKeyCount = f1 + 12;

// Modifier bits as xterm counts them: its parameter m = 1 + bits.
inline constexpr int shiftBit = 1, altBit = 2, ctrlBit = 4;

// The record of a named key (character 0). Alt ranks before Ctrl before Shift, as on the PC.
KeyRecord namedKey(int key, int modifiers);
// The scan code of a letter key, 0 for A .. 25 for Z.
std::uint8_t letterScanCode(int letter);
// The scan code of the US-layout key that gives a printable ASCII character; 0 for others.
std::uint8_t asciiScanCode(char32_t point);

}  // namespace platform::pc

#pragma once
// The second layer of the key decoder: a terminal's key sequence as the PC key record of the
// same key (scan code and character), as the keyboard service of a PC would give it: ordinary
// keys with their scan code and character, extended keys with character 0.

#include <cstdint>
#include <optional>

#include "platform/platform.h"
#include "platform/terminal/key_sequence.h"

namespace platform::terminal {

// erase: the terminal's erase character, which its Backspace key sends.
std::optional<KeyRecord> pcKey(const KeySequence& sequence, std::uint8_t erase);

}  // namespace platform::terminal

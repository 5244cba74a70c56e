#pragma once
// The few terminals whose keys send forms of their own, which the key table (pc_keys.h) reads
// as other keys or not at all: one row a key, found by what the terminal is. Quirks that need no
// telling apart are the table's: alacritty's LF for the keypad's Enter is every terminal's LF
// (Enter), Eterm's ^ forms are rxvt's, and the Qt terminal widget's ESC [ O spelling of SS3 is a
// shape of sequence (key_sequence.h).

#include <optional>
#include <string_view>

#include "platform/platform.h"

namespace platform::terminal {

enum class TerminalKind {
    other,
    st,  // sends ESC [ P for Delete, which xterm's family reads as F1
};

// The kind from the terminal's name (TERM).
TerminalKind terminalKindOf(std::string_view term);

// The key of a sequence as that kind of terminal sends it; nothing where it has no form of its
// own.
std::optional<KeyRecord> quirkKey(TerminalKind kind, std::string_view sequence);

}  // namespace platform::terminal

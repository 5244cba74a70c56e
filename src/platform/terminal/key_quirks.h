#pragma once
// The few terminals whose keys send forms of their own, which the key table (pc_keys.h) reads
// as other keys or not at all: one row a key, found by what the terminal is. Quirks that need no
// telling apart are the table's: alacritty's LF for the keypad's Enter is every terminal's LF
// (Enter), Eterm's ^ forms are rxvt's, and the Qt terminal widget's ESC [ O spelling of SS3 is a
// shape of sequence (key_sequence.h). One terminal, mlterm, sends a key only with the keypad in
// transmit mode, whose forms the table reads.

#include <optional>
#include <string_view>

#include "platform/platform.h"

namespace platform::terminal {

enum class TerminalKind {
    other,
    st,      // sends ESC [ P for Delete, which xterm's family reads as F1
    mlterm,  // its keypad's point sends nothing without NumLock unless the keypad transmits
};

// The kind from the terminal's name (TERM). mlterm under xterm's name is xterm: MLTERM, which
// it sets, is inherited by every terminal started from it, and pterm in transmit mode sends
// cursor keys for its digits. A multiplexer's name (screen, tmux) is the multiplexer's kind
// whatever terminal it runs in.
TerminalKind terminalKindOf(std::string_view term);

// Whether the run puts the keypad in transmit mode (ESC [ ? 1 h ESC =): only where a key is
// lost without it. Elsewhere the keypad is left in the mode it was found in.
bool keypadTransmits(TerminalKind kind);

// The key of a sequence as that kind of terminal sends it; nothing where it has no form of its
// own.
std::optional<KeyRecord> quirkKey(TerminalKind kind, std::string_view sequence);

}  // namespace platform::terminal

#pragma once
// The key sequences of the terminal's compiled terminfo entry, for the keys a PC keyboard has:
// the key decoder takes them for sequences its own tables do not know.

#include <map>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace platform::terminal {

class TerminfoEntry;

using DescribedKeys = std::map<std::string, KeyRecord, std::less<>>;

// The keys of a compiled entry; nothing when its bytes are not one.
DescribedKeys keysOfTerminfoEntry(const TerminfoEntry& entry);

// The sequences that put the keypad into transmit mode and take it out again (smkx, rmkx). Some
// terminals send the key strings their entry lists only in that mode: st's Insert and Delete,
// tmux's keypad Enter. Both empty unless the entry has both.
struct KeypadTransmit {
    std::string on;
    std::string off;
};
KeypadTransmit keypadTransmitOfTerminfoEntry(const TerminfoEntry& entry);

}  // namespace platform::terminal

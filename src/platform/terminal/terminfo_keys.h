#pragma once
// The key sequences of the terminal's compiled terminfo entry, for the keys a PC keyboard has.
// The keys the entry names for certain (the cursor and editing keys, F1..F12, Shift-Tab) come
// before the key table: the entry knows its terminal. Its F13 and above are the VT220's F13 on
// some terminals (the Linux console's Shift-F3) and Shift-F1 on others: for those the key table
// comes first, and the entry's strings only add what the table does not know.

#include <map>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace platform::terminal {

class TerminfoEntry;

using KeyStrings = std::map<std::string, KeyRecord, std::less<>>;

struct DescribedKeys {
    KeyStrings named;     // read before the key table
    KeyStrings numbered;  // F13 and above: read after it
};

// The keys of a compiled entry; nothing when its bytes are not one.
DescribedKeys keysOfTerminfoEntry(const TerminfoEntry& entry);

}  // namespace platform::terminal

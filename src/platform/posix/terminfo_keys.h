#pragma once
// The key sequences of the terminal's compiled terminfo entry, for the keys a PC keyboard has:
// the key decoder takes them for sequences its own tables do not know.

#include <map>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace platform::posix {

class TerminfoEntry;

using DescribedKeys = std::map<std::string, KeyRecord, std::less<>>;

// The keys of a compiled entry; nothing when its bytes are not one.
DescribedKeys keysOfTerminfoEntry(const TerminfoEntry& entry);

}  // namespace platform::posix

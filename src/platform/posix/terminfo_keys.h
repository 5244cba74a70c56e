#pragma once
// The key sequences of the terminal's compiled terminfo entry, for the keys a PC keyboard has:
// the key decoder takes them for sequences its own tables do not know.

#include <map>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace platform::posix {

using DescribedKeys = std::map<std::string, KeyRecord, std::less<>>;

// The keys of a compiled entry (terminfo_entry.h); nothing when the bytes are not one.
DescribedKeys keysOfTerminfoEntry(std::string_view entry);

}  // namespace platform::posix

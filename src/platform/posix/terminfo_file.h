#pragma once
// The compiled terminfo entry of the terminal, read from its file; terminfo_entry.h reads its
// capabilities.

#include <string>

namespace platform::posix {

// The entry of the terminal named by TERM, searched where the terminfo library searches:
// TERMINFO, ~/.terminfo, TERMINFO_DIRS, then the system directories. Only a regular file of at
// most 64 KB is read. Empty when none is found.
std::string terminfoEntry(const char* const* environment);

}  // namespace platform::posix

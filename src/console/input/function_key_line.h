#pragma once
// The function-key line that Ctrl-T shows on the bottom row: for each function key that fits a
// field of 8 characters, its number and its assigned text, of which there are none.

#include <string>

namespace console {

// The fields of a screen this wide, each padded with blanks to its 8 characters.
std::string functionKeyLine(int width);

}  // namespace console

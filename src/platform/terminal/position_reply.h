#pragma once
// The terminal's answer to the cursor position query: CSI row ; col R, each number of one to
// five digits, among the bytes that came while the answer was awaited.

#include <optional>
#include <string>

#include "platform/platform.h"

namespace platform::terminal {

// The first answer in the bytes, which are left without it; nothing, and the bytes unchanged,
// when they hold none.
std::optional<CursorPosition> takePositionReply(std::string& bytes);

}  // namespace platform::terminal

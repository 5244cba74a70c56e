#pragma once
// Where the terminal's cursor stands: CSI 6 n asked once, answered CSI row ; col R.

#include <optional>
#include <string>

#include "platform/platform.h"
#include "platform/terminal/output_buffer.h"

namespace platform::posix {

struct PositionAnswer {
    std::optional<CursorPosition> position;  // none when no answer came in time
    std::string typed;                       // the bytes that came meanwhile, answer removed
};

// Asks through output and reads input, waiting at most about 200 ms for the answer.
PositionAnswer askCursorPosition(terminal::OutputBuffer& output, int input);

}  // namespace platform::posix

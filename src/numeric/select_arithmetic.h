#pragma once
// The start-up choice of the arithmetic. An environment entry that begins with "NO87=" selects
// the software arithmetic and has its value (after leading blanks) echoed with CR LF to
// standard output; otherwise the x87 unit is used where the machine has one.

#include <functional>
#include <string_view>

#include "numeric/arithmetic.h"

namespace numeric {

using StandardOutputWriter = std::function<void(std::string_view bytes)>;

// environment: the process's entries, ended by a null pointer; null counts as no entries.
Arithmetic& selectArithmetic(const char* const* environment, const StandardOutputWriter& write);

// The implementation chosen at start-up (the software one before any choice).
Arithmetic& currentArithmetic();

// Clears the flags and sets the run's control word on the current implementation.
void resetArithmetic();

}  // namespace numeric

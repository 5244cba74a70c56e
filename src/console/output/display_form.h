#pragma once
// The display form of a double: a sign position, at most 16 significant digits, fixed form or
// exponent form with the letter D. Write number appends one blank to it.

#include <string>

#include "numeric/arithmetic.h"

namespace console {

// The scaling runs on the given arithmetic (the one chosen at start-up in the program).
std::string displayForm(numeric::Arithmetic& arithmetic, double value);

}  // namespace console

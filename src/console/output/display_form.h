#pragma once
// The display form of a double: a sign position, at most displayDigitCount significant digits,
// fixed form or exponent form with the letter D. Write number appends one blank to it.

#include <cstddef>
#include <string>

#include "console/output/display_digit_count.h"
#include "numeric/arithmetic.h"

namespace console {

// Writes the form into out (displayFormCapacity characters at least, no terminating 0) and
// returns its length. The scaling runs on the arithmetic under the precision word; the
// caller's word is restored.
std::size_t displayForm(numeric::Arithmetic& arithmetic, double value, char* out);

// The form as a text, for the callers that keep it.
std::string displayForm(numeric::Arithmetic& arithmetic, double value);

}  // namespace console

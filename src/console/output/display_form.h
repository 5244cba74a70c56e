#pragma once
// The display form of a double: a sign position, at most 16 significant digits, fixed form or
// exponent form with the letter D. Write number appends one blank to it.

#include <cstddef>
#include <string>

#include "numeric/arithmetic.h"
#include "numeric/scaling_steps.h"

namespace console {

// The longest form, «-1.797693134862316D+308».
constexpr std::size_t displayFormCapacity = 23;

// Writes the form into out (displayFormCapacity characters at least, no terminating 0) and
// returns its length. The scaling runs on the integer steps, which give the digits that the
// arithmetic's own steps give, or on the arithmetic itself: tests and benchmarks choose the
// path to compare the two.
std::size_t displayForm(numeric::Arithmetic& arithmetic, double value, char* out,
                        numeric::StepPath path = numeric::StepPath::integerSteps);

// The form as a text, for the callers that keep it.
std::string displayForm(numeric::Arithmetic& arithmetic, double value);

}  // namespace console

#pragma once
// The layout of the display form: the digit string in fixed form when no digit lies more places
// before or after the point than the form has digits, otherwise in exponent form with the
// letter D.

#include <cstddef>

namespace console {

// The sign position, then digits[0..count) as 0.d1 d2 … × 10^exponent, into out; returns the
// length.
std::size_t layOutDisplayForm(char sign, const char* digits, int count, int exponent, char* out);

}  // namespace console

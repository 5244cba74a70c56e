#pragma once
// The digits of the display form: the magnitude scaled into [0.1, 1) by the powers of ten, with
// each product rounded to 64 bits, then cut to the display digit count. The rounding of the
// products decides the digits next to the rounding boundary, so the steps are followed exactly.

#include "console/output/display_digit_count.h"
#include "numeric/arithmetic.h"

namespace console {

// magnitude = 0.d1 d2 … dn × 10^exponent, with 1 <= n <= displayDigitCount and no trailing zero.
struct DecimalDigits {
    char digits[displayDigitCount];
    int count;
    int exponent;
};

// magnitude: a positive finite double. The scaling runs on the arithmetic under the precision
// word; the caller's word is restored.
DecimalDigits displayDigits(numeric::Arithmetic& arithmetic, double magnitude);

}  // namespace console

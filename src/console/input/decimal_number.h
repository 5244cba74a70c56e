#pragma once
// The decimal form: sign, mantissa, exponent with E or D, blanks skipped everywhere inside.
// At most 18 significant digits are kept (the rest cut, not rounded), and the value is scaled
// by at most three powers of ten in extended precision and rounded once to double.

#include <cstdint>

#include "console/input/number_text.h"
#include "numeric/arithmetic.h"

namespace console {

// The text as read: 0 or an 18-digit significand × 10^power, and its integer reading.
struct DecimalText {
    bool negative = false;
    bool nonzero = false;      // a nonzero digit was read
    std::uint64_t digits = 0;  // exactly 18 decimal digits when nonzero
    int power = 0;             // clamped so that a huge power overflows or underflows surely
    // Digits without point and exponent letter, and their value while it can be an integer
    // (more than 18 digits exceed 32 bits anyway).
    bool integerForm = false;
    std::uint64_t integer = 0;
};

// Reads from p and returns the position after the number and the blanks after it.
const unsigned char* scanDecimal(const unsigned char* p, DecimalText& text);

// The value of the text, its overflow and its integer reading. The scaling runs on the
// arithmetic under the precision word; the caller's word is restored.
NumberText decimalValue(numeric::Arithmetic& arithmetic, const DecimalText& text);

}  // namespace console

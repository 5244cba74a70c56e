#pragma once
// The decimal form: sign, mantissa, exponent with E or D, blanks skipped everywhere inside.
// At most 18 significant digits are kept (the rest cut, not rounded), and the value is scaled
// by at most three powers of ten in extended precision and rounded once to double.

#include <bit>
#include <cstdint>
#include <limits>

#include "console/input/number_text.h"
#include "numeric/extended.h"
#include "numeric/powers_of_ten.h"

namespace console {

// The text as read: 0 or an 18-digit significand × 10^power.
struct DecimalText {
    bool negative = false;
    bool nonzero = false;      // a nonzero digit was read
    std::uint64_t digits = 0;  // exactly 18 decimal digits when nonzero
    int power = 0;             // clamped so that a huge power overflows or underflows surely
    bool notInt32 = true;      // the integer reading of the same text
    bool notInt16 = true;
};

// Reads from p and returns the position after the number and the blanks after it.
const unsigned char* scanDecimal(const unsigned char* p, DecimalText& text);

// 2^1024 - 2^970: the largest double plus half a unit in its last place.
constexpr numeric::Extended overflowBound =
    numeric::makeExtended(false, 0x43FE, 0xFFFFFFFFFFFFFC00);

template <class Steps>
NumberText decimalValue(Steps& steps, const DecimalText& text) {
    NumberText result;
    result.notInt32 = text.notInt32;
    result.notInt16 = text.notInt16;
    if (!text.nonzero) return result;  // +0 whatever the sign
    const int shift = std::countl_zero(text.digits);
    const numeric::Extended exact =
        numeric::makeExtended(false, numeric::extendedBias + 63 - shift, text.digits << shift);
    const numeric::Extended scaled = numeric::scaleByPowerOfTen(steps, exact, text.power);
    if (steps.atLeast(scaled, overflowBound)) {
        result.overflow = true;
        result.value = std::numeric_limits<double>::infinity();
    } else {
        result.value = steps.store(scaled);
    }
    if (text.negative) result.value = -result.value;  // an underflowed zero keeps the sign
    return result;
}

}  // namespace console

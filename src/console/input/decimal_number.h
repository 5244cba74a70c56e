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

// 2^1024 - 2^970: the largest double plus half a unit in its last place.
constexpr numeric::Extended overflowBound =
    numeric::makeExtended(false, 0x43FE, 0xFFFFFFFFFFFFFC00);

// The integer reading: sign and digits up to the first non-digit.
inline void classifyInteger(const DecimalText& text, NumberText& result) {
    const std::uint64_t limit32 = text.negative ? 0x80000000u : 0x7FFFFFFFu;
    const std::uint64_t limit16 = text.negative ? 0x8000u : 0x7FFFu;
    result.notInt32 = !text.integerForm || text.integer > limit32;
    result.notInt16 = result.notInt32 || text.integer > limit16;
}

template <class Steps>
void decimalValue(Steps& steps, const DecimalText& text, NumberText& result) {
    classifyInteger(text, result);
    if (!text.nonzero) return;  // +0 whatever the sign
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
    // An underflowed zero keeps the sign. The sign bit is set without a branch: half the
    // numbers of a mixed set are negative.
    result.value = std::bit_cast<double>(std::bit_cast<std::uint64_t>(result.value) |
                                         std::uint64_t{text.negative} << 63);
}

}  // namespace console

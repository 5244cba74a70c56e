#pragma once
// The digits of the display form: the magnitude scaled into [0.1, 1) by the powers of ten, with
// each product rounded to 64 bits, then cut to 16 digits. The rounding of the products decides
// the digits next to the rounding boundary, so the steps are followed exactly.

#include <cstdint>

#include "numeric/extended.h"
#include "numeric/powers_of_ten.h"

namespace console {

// magnitude = 0.d1 d2 … dn × 10^exponent, with 1 <= n <= 16 and no trailing zero.
struct DecimalDigits {
    char digits[16];
    int count;
    int exponent;
};

// Digits of s, 0.1 <= s < 1 up to the scaling, with the rounding addend added exactly.
DecimalDigits cutDigits(numeric::Extended scaled, int exponent);

// 1 - 922 × 2^-64: a scaled value this close to 1 rounds up to 1, so it is moved down a decade.
constexpr numeric::Extended scalingLimit = numeric::makeExtended(false, 0x3FFE, 0xFFFFFFFFFFFFFC66);
constexpr numeric::Extended oneTenth = numeric::makeExtended(false, 0x3FFB, 0xCCCCCCCCCCCCCCCD);

// magnitude: a positive finite double.
template <class Steps>
DecimalDigits displayDigits(Steps& steps, double magnitude) {
    const numeric::Extended loaded = steps.load(magnitude);
    const std::int32_t e = loaded.biasedExponent();
    const std::int32_t top = static_cast<std::int32_t>(loaded.significand >> 56);
    // log10(2) in 16.16 fixed point applied to the exponent and the top significand bits: the
    // decimal exponent or one less. The shift is a floor, also for negative estimates.
    const std::int32_t estimate = (e * 19728 + (e >> 8) * 77 + top * 154 - 323162868) >> 16;
    numeric::Extended scaled = numeric::scaleByPowerOfTen(steps, loaded, -estimate);
    if (steps.atLeast(scaled, scalingLimit)) {
        return cutDigits(steps.multiply(scaled, oneTenth), estimate + 1);
    }
    return cutDigits(scaled, estimate);
}

}  // namespace console

#include "console/output/display_digits.h"

#include <cstdint>

#include "numeric/extended.h"
#include "numeric/powers_of_ten.h"
#include "numeric/scaling_steps.h"

namespace console {

namespace {
using numeric::uint128;

// 1 - the rounding addend: a scaled value this close to 1 rounds up to 1, so it is moved down a
// decade. Its significand is 2^64 - addend, with the exponent of [1/2, 1).
constexpr numeric::Extended scalingLimit =
    numeric::makeExtended(false, numeric::extendedBias - 1, 0 - roundingAddendUnits);

// The digits of s, 0.1 <= s < 1 up to the scaling, with the rounding addend added exactly.
DecimalDigits cutDigits(numeric::Extended scaled, int exponent) {
    // scaled = significand × 2^-(63 + k), k from 1 to 4 for values in [1/16, 1); the addend is
    // a × 2^-64. So (scaled + addend) × 10^n = (significand + a × 2^(k-1)) × 10^n / 2^(63 + k),
    // for n digits, formed exactly in 128 bits; the floor is the high half shifted by k - 1.
    const int k = numeric::extendedBias - scaled.biasedExponent();
    const uint128 sum = uint128{scaled.significand} * tenToTheDigitCount +
                        (uint128{roundingAddendUnits} * tenToTheDigitCount << (k - 1));
    std::uint64_t digits = static_cast<std::uint64_t>(sum >> 64) >> (k - 1);

    DecimalDigits result;
    result.exponent = exponent;
    for (int place = displayDigitCount - 1; place >= 0; --place, digits /= 10) {
        result.digits[place] = static_cast<char>('0' + digits % 10);
    }
    result.count = displayDigitCount;
    while (result.digits[result.count - 1] == '0') --result.count;
    return result;
}
}  // namespace

DecimalDigits displayDigits(numeric::Arithmetic& arithmetic, double magnitude) {
    numeric::ScalingSteps steps(arithmetic);
    const numeric::Extended loaded = steps.load(magnitude);
    const std::int32_t e = loaded.biasedExponent();
    const std::int32_t top = static_cast<std::int32_t>(loaded.significand >> 56);
    // log10(2) in 16.16 fixed point applied to the exponent and the top significand bits: the
    // decimal exponent or one less. The shift is a floor, also for negative estimates.
    const std::int32_t estimate = (e * 19728 + (e >> 8) * 77 + top * 154 - 323162868) >> 16;
    const numeric::Extended scaled = numeric::scaleByPowerOfTen(steps, loaded, -estimate);
    if (steps.atLeast(scaled, scalingLimit)) {
        return cutDigits(numeric::scaleByPowerOfTen(steps, scaled, -1), estimate + 1);
    }
    return cutDigits(scaled, estimate);
}

}  // namespace console

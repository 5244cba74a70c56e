#include "console/output/display_digits.h"

#include <cstdint>

#include "numeric/extended.h"
#include "numeric/powers_of_ten.h"
#include "numeric/scaling_steps.h"

namespace console {

namespace {
using uint128 = unsigned __int128;

// 1 - 922 × 2^-64: a scaled value this close to 1 rounds up to 1, so it is moved down a decade.
constexpr numeric::Extended scalingLimit = numeric::makeExtended(false, 0x3FFE, 0xFFFFFFFFFFFFFC66);
constexpr numeric::Extended oneTenth = numeric::makeExtended(false, 0x3FFB, 0xCCCCCCCCCCCCCCCD);

constexpr uint128 addendUnits = 922;  // the rounding addend in units of 2^-64
constexpr std::uint64_t tenToThe16 = 10000000000000000;

// The digits of s, 0.1 <= s < 1 up to the scaling, with the rounding addend added exactly.
DecimalDigits cutDigits(numeric::Extended scaled, int exponent) {
    // scaled = significand × 2^-(63 + k), k from 1 to 4 for values in [1/16, 1); the addend is
    // 922 × 2^-64. So (scaled + addend) × 10^16 = (significand + 922 × 2^(k-1)) × 10^16 /
    // 2^(63 + k), formed exactly in 128 bits; the floor is the high half shifted by k - 1.
    const int k = numeric::extendedBias - scaled.biasedExponent();
    const uint128 sum =
        uint128{scaled.significand} * tenToThe16 + (addendUnits * tenToThe16 << (k - 1));
    std::uint64_t digits = static_cast<std::uint64_t>(sum >> 64) >> (k - 1);

    DecimalDigits result;
    result.exponent = exponent;
    for (int place = 15; place >= 0; --place, digits /= 10) {
        result.digits[place] = static_cast<char>('0' + digits % 10);
    }
    result.count = 16;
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
        return cutDigits(steps.multiply(scaled, oneTenth), estimate + 1);
    }
    return cutDigits(scaled, estimate);
}

}  // namespace console

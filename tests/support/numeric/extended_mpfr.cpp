/*
 * Serves as a reference for extended arithmetic: it carries extended values into MPFR, rounds an
 * MPFR number to the nearest extended, and measures a result's error in units of the last place.
 * Significands cross in 32-bit halves, because MPFR passes integers as unsigned long, which has
 * only 32 bits on some platforms. The caller initialises and clears the mpfr_t arguments.
 */
#include "support/numeric/extended_mpfr.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace testing_support {

using numeric::Extended;

namespace {

// 2^-16445: the spacing of the denormals, and of the smallest normals.
constexpr long smallestExponent = -16445;

// Do not copy a Scratch: both copies would clear the same memory.
struct Scratch {
    mpfr_t value;
    explicit Scratch(mpfr_prec_t precision) { mpfr_init2(value, precision); }
    ~Scratch() { mpfr_clear(value); }
};

}  // namespace

void toMpfr(mpfr_t out, Extended value) {
    // Exponent field 0 has the same scale as field 1. For 1.0 the high half is 2^31, scaled by
    // 2^-31. The target needs 64 bits of precision to hold every significand exactly.
    const int exponent = value.biasedExponent() == 0 ? 1 : value.biasedExponent();
    mpfr_set_ui_2exp(out, static_cast<unsigned long>(value.significand >> 32),
                     exponent - numeric::extendedBias - 31, MPFR_RNDN);
    mpfr_add_ui(out, out, 0, MPFR_RNDN);
    Scratch low(64);
    mpfr_set_ui_2exp(low.value, static_cast<unsigned long>(value.significand & 0xFFFFFFFFu),
                     exponent - numeric::extendedBias - 63, MPFR_RNDN);
    mpfr_add(out, out, low.value, MPFR_RNDN);
    if (value.negative()) mpfr_neg(out, out, MPFR_RNDN);
}

Extended roundToExtendedReference(const mpfr_t exact) {
    const bool negative = mpfr_signbit(exact) != 0;
    if (mpfr_zero_p(exact)) return numeric::makeExtended(negative, 0, 0);
    // Round at the precision the value's place allows: 64 bits, fewer for a denormal.
    const long exponent = mpfr_get_exp(exact);  // exact = 0.1... * 2^exponent
    long bits = 64;
    // An exponent of -16440, for example, leaves 5 bits down to the smallest denormal's place.
    if (exponent - 64 < smallestExponent) bits = exponent - smallestExponent;
    Scratch rounded(64);
    if (bits <= 0) {
        // Below half the smallest denormal, or at most half of it (ties to even give zero).
        Scratch half(64);
        mpfr_set_ui_2exp(half.value, 1, smallestExponent - 1, MPFR_RNDN);
        mpfr_abs(rounded.value, exact, MPFR_RNDN);
        const bool up = mpfr_cmp(rounded.value, half.value) > 0;
        return numeric::makeExtended(negative, 0, up ? 1 : 0);
    }
    mpfr_set_prec(rounded.value, bits);
    // Rounded straight from the exact value: a first rounding to 64 bits could turn a near tie
    // into a tie.
    mpfr_set(rounded.value, exact, MPFR_RNDN);
    mpfr_abs(rounded.value, rounded.value, MPFR_RNDN);
    // Read again because rounding up can carry into the next power of two, and so past the largest
    // finite value.
    const long roundedExponent = mpfr_get_exp(rounded.value);
    if (roundedExponent > 16384)
        return numeric::makeExtended(negative, 0x7FFF, numeric::integerBit);
    // significand = rounded * 2^(63 - (roundedExponent - 1)) for a normal result.
    long shift = 64 - roundedExponent;
    int biased = static_cast<int>(roundedExponent - 1 + numeric::extendedBias);
    if (biased < 1) {
        shift = -smallestExponent;
        biased = 0;
    }
    mpfr_mul_2si(rounded.value, rounded.value, shift, MPFR_RNDN);
    Scratch high(64);
    mpfr_div_2ui(high.value, rounded.value, 32, MPFR_RNDN);
    mpfr_floor(high.value, high.value);
    const std::uint64_t top = mpfr_get_ui(high.value, MPFR_RNDN);
    mpfr_mul_2ui(high.value, high.value, 32, MPFR_RNDN);
    mpfr_sub(high.value, rounded.value, high.value, MPFR_RNDN);
    const std::uint64_t significand = (top << 32) | mpfr_get_ui(high.value, MPFR_RNDN);
    if (biased == 0 && (significand & numeric::integerBit) != 0) biased = 1;  // rounded up
    return numeric::makeExtended(negative, biased, significand);
}

double ulpError(Extended result, const mpfr_t exact) {
    // An infinity or NaN counts as infinitely wrong, even where the exact value is out of range
    // too.
    if (result.biasedExponent() == 0x7FFF) return std::numeric_limits<double>::infinity();
    Scratch difference(400);
    toMpfr(difference.value, result);
    mpfr_sub(difference.value, difference.value, exact, MPFR_RNDN);
    if (mpfr_zero_p(difference.value)) return 0;
    long place = smallestExponent;
    // The unit comes from the exact value, not from the result: for an exact 1 it is 2^-63. At
    // zero and among the denormals it is their fixed spacing.
    if (!mpfr_zero_p(exact)) place = std::max(mpfr_get_exp(exact) - 64, smallestExponent);
    mpfr_div_2si(difference.value, difference.value, place, MPFR_RNDN);
    return std::fabs(mpfr_get_d(difference.value, MPFR_RNDN));
}

}  // namespace testing_support

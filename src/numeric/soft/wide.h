#pragma once
// Internal to the software transcendental primitives: the working formats that carry about 120
// bits through a primitive before its one rounding to an extended value.
//   WideFloat  a float with a 128-bit significand: significand * 2^(exponent - 127), bit 127
//              set (a zero has a zero significand). Multiply and add jam the bits they lose
//              into bit 0.
//   Fixed      a signed fixed point number * 2^-126 (|value| < 2), for polynomials on a reduced
//              argument, where an absolute error of a few 2^-126 is all that matters.

#include <bit>
#include <cstdint>

#include "numeric/soft/unpacked.h"

namespace numeric::soft {

using Fixed = __int128;
constexpr int fixedFractionBits = 126;
constexpr Fixed fixedOne = Fixed{1} << fixedFractionBits;

struct Product {
    uint128 high, low;
};

// The whole 256-bit product.
constexpr Product multiplyFull(uint128 a, uint128 b) {
    const auto a1 = static_cast<std::uint64_t>(a >> 64), a0 = static_cast<std::uint64_t>(a);
    const auto b1 = static_cast<std::uint64_t>(b >> 64), b0 = static_cast<std::uint64_t>(b);
    const uint128 low = uint128{a0} * b0;
    const uint128 middle1 = uint128{a1} * b0;
    const uint128 middle2 = uint128{a0} * b1;
    const uint128 high = uint128{a1} * b1;
    const uint128 middle =
        (low >> 64) + static_cast<std::uint64_t>(middle1) + static_cast<std::uint64_t>(middle2);
    return {high + (middle1 >> 64) + (middle2 >> 64) + (middle >> 64),
            (middle << 64) | static_cast<std::uint64_t>(low)};
}

struct WideFloat {
    uint128 significand = 0;
    int exponent = 0;
    bool negative = false;

    constexpr bool isZero() const { return significand == 0; }
};

constexpr WideFloat wideFloatConstant(bool negative, int exponent, std::uint64_t high,
                                      std::uint64_t low) {
    return {(uint128{high} << 64) | low, exponent, negative};
}

// Exact; a zero keeps its sign.
constexpr WideFloat toWideFloat(Extended value) {
    if ((value.significand) == 0) return {0, 0, value.negative()};
    const Unpacked u = unpack(value);
    return {uint128{u.significand} << 64, u.exponent - extendedBias, u.negative};
}

constexpr WideFloat wideFloatOfInteger(int value) {
    const bool negative = value < 0;
    const std::uint64_t magnitude = negative ? -static_cast<std::int64_t>(value) : value;
    if (magnitude == 0) return {};
    const int shift = std::countl_zero(magnitude);
    return {uint128{magnitude << shift} << 64, 63 - shift, negative};
}

constexpr WideFloat multiplyWideFloats(WideFloat a, WideFloat b) {
    const bool negative = a.negative != b.negative;
    if (a.isZero() || b.isZero()) return {0, 0, negative};
    Product p = multiplyFull(a.significand, b.significand);
    int exponent = a.exponent + b.exponent + 1;
    if ((p.high >> 127) == 0) {
        p.high = (p.high << 1) | (p.low >> 127);
        p.low <<= 1;
        --exponent;
    }
    return {p.high | (p.low != 0), exponent, negative};
}

constexpr WideFloat addWideFloats(WideFloat a, WideFloat b) {
    if (b.isZero()) return a;
    if (a.isZero()) return b;
    if (a.exponent < b.exponent || (a.exponent == b.exponent && a.significand < b.significand)) {
        const WideFloat larger = b;
        b = a;
        a = larger;
    }
    const uint128 aligned = shiftRightJam(b.significand, a.exponent - b.exponent);
    if (a.negative == b.negative) {
        const uint128 sum = a.significand + aligned;
        if (sum >= a.significand) return {sum, a.exponent, a.negative};
        return {(uint128{1} << 127) | (sum >> 1) | (sum & 1), a.exponent + 1, a.negative};
    }
    const uint128 difference = a.significand - aligned;
    if (difference == 0) return {};
    const int shift = countLeadingZeros128(difference);
    return {difference << shift, a.exponent - shift, a.negative};
}

constexpr WideFloat negated(WideFloat value) {
    value.negative = !value.negative;
    return value;
}

// The one rounding of a primitive's result; `inexact` jams a last bit for a result known not
// to be exact whatever bits the approximation happened to produce.
inline Extended roundWideFloat(WideFloat value, bool inexact, std::uint16_t& flags) {
    return roundToExtended(value.negative, value.exponent + extendedBias,
                           value.significand | (inexact && !value.isZero()), flags);
}

constexpr Fixed fixedConstant(bool negative, std::uint64_t high, std::uint64_t low) {
    const auto magnitude = static_cast<Fixed>((uint128{high} << 64) | low);
    return negative ? -magnitude : magnitude;
}

constexpr uint128 magnitude(Fixed value) {
    return value < 0 ? -static_cast<uint128>(value) : static_cast<uint128>(value);
}

constexpr Fixed fixedMultiply(Fixed a, Fixed b) {
    const Product p = multiplyFull(magnitude(a), magnitude(b));
    const auto result =
        static_cast<Fixed>((p.high << (128 - fixedFractionBits)) | (p.low >> fixedFractionBits));
    return (a < 0) != (b < 0) ? -result : result;
}

// Horner's rule: coefficients[0] + x * (coefficients[1] + x * (...)). Only the first
// `wideTerms` steps need all 128 bits: what the higher terms add is multiplied by at least
// x^wideTerms, so for a small x they run on the top 64 bits (2^-62), which is much faster.
template <int wideTerms, int count>
constexpr Fixed evaluatePolynomial(const Fixed (&coefficients)[count], Fixed x) {
    static_assert(0 < wideTerms && wideTerms < count);
    const auto narrowX = static_cast<std::int64_t>(x >> 64);
    auto narrow = static_cast<std::int64_t>(coefficients[count - 1] >> 64);
    for (int i = count - 2; i >= wideTerms; --i) {
        const auto product = static_cast<__int128>(narrow) * narrowX;
        narrow = static_cast<std::int64_t>(coefficients[i] >> 64) +
                 static_cast<std::int64_t>(product >> (fixedFractionBits - 64));
    }
    Fixed sum = static_cast<Fixed>(narrow) * (Fixed{1} << 64);
    for (int i = wideTerms - 1; i >= 0; --i) sum = coefficients[i] + fixedMultiply(sum, x);
    return sum;
}

constexpr WideFloat toWideFloat(Fixed value) {
    const uint128 m = magnitude(value);
    if (m == 0) return {};
    const int shift = countLeadingZeros128(m);
    return {m << shift, 1 - shift, value < 0};
}

// Truncates; a value below 2^-126 becomes 0. The value must be below 2 in magnitude.
constexpr Fixed toFixed(WideFloat value) {
    const int shift = 1 - value.exponent;
    const uint128 m = shift >= 128 ? 0 : value.significand >> shift;
    return value.negative ? -static_cast<Fixed>(m) : static_cast<Fixed>(m);
}

}  // namespace numeric::soft

#pragma once
// The extended steps that the display form and the number conversion are made of (load a
// double, multiply, compare, store to a double) in two forms with identical results. The
// ArithmeticSteps run each step on an arithmetic; the IntegerSteps do the same rounding in
// exact integer code, for the values these texts meet: positive, finite, and with every
// product a normal extended value. The two arithmetics agree bit for bit on these steps, so
// the integer form gives what either of them gives; tests force both paths and compare them.

#include <bit>
#include <cstdint>

#include "numeric/arithmetic.h"

namespace numeric {

enum class StepPath { integerSteps, arithmeticSteps };

// Each step on the given arithmetic, under the precision word: 64-bit significand, rounding to
// nearest, the caller's exception masks. The caller's word is restored when the steps end.
class ArithmeticSteps {
  public:
    explicit ArithmeticSteps(Arithmetic& arithmetic);
    ~ArithmeticSteps();
    ArithmeticSteps(const ArithmeticSteps&) = delete;
    ArithmeticSteps& operator=(const ArithmeticSteps&) = delete;

    Extended load(double magnitude) { return arithmetic_.load(magnitude); }
    Extended multiply(Extended a, Extended b) { return arithmetic_.multiply(a, b); }
    bool atLeast(Extended a, Extended b) {
        return arithmetic_.compareExtended(a, b) != Comparison::less;
    }
    double store(Extended value) { return arithmetic_.store(value); }

  private:
    Arithmetic& arithmetic_;
    std::uint16_t callerWord_;
};

// The same steps for positive finite operands; no flag is raised because none can be reported.
// Inline and without data-dependent branches, as they run once or more per number.
struct IntegerSteps {
    static Extended load(double magnitude);  // magnitude > 0
    static Extended multiply(Extended a, Extended b);
    static bool atLeast(Extended a, Extended b) {
        return a.signExponent != b.signExponent ? a.signExponent > b.signExponent
                                                : a.significand >= b.significand;
    }
    static double store(Extended value);  // value below the double overflow threshold
};

namespace integer_steps_detail {
using Wide = unsigned __int128;

// To nearest, ties to even: whether the dropped bits call for one more unit in the last place.
inline std::uint64_t roundsUp(std::uint64_t kept, std::uint64_t dropped, std::uint64_t half) {
    return (dropped > half) | ((dropped == half) & kept & 1);
}

// value / 2^shift rounded, for the stores into the subnormal range; shift >= 12.
inline std::uint64_t roundedShift(std::uint64_t value, int shift) {
    if (shift > 64) return 0;  // below half of the smallest subnormal
    const Wide wide = value;
    const Wide kept = wide >> shift;
    const Wide half = Wide{1} << (shift - 1);
    const Wide dropped = wide - (kept << shift);
    return static_cast<std::uint64_t>(kept) + (dropped > half || (dropped == half && (kept & 1)));
}
}  // namespace integer_steps_detail

inline Extended IntegerSteps::load(double magnitude) {
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const int exponent = static_cast<int>(bits >> 52);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (exponent == 0) {  // subnormal: normalised by the load
        const int shift = std::countl_zero(fraction);
        return makeExtended(false, extendedBias - 1011 - shift, fraction << shift);
    }
    return makeExtended(false, exponent - 1023 + extendedBias, (fraction << 11) | integerBit);
}

// The rounding increment is added to the whole product before the kept 64 bits are taken:
// half a unit of the last kept place less one, plus the kept part's lowest bit (ties to even).
// A product of two significands is at most 2^128 - 2^65 + 1, so the sum never leaves 128
// bits. Whether the integer bit is bit 127 or 126 of the product is known from the product; a
// rounding that carries from bit 126 into bit 127 gives 2^63 with the exponent one higher,
// exactly what taking the top 64 bits gives then.
inline Extended IntegerSteps::multiply(Extended a, Extended b) {
    using integer_steps_detail::Wide;
    const Wide product = Wide{a.significand} * b.significand;  // 2^126 <= product < 2^128
    const auto high = static_cast<std::uint64_t>(product >> 64);
    const auto low = static_cast<std::uint64_t>(product);
    // Selected by masks rather than branches: the integer bit's place is as good as random.
    const std::uint64_t top = high >> 63;
    const std::uint64_t lowestKept = (high & top) | ((low >> 63) & (top - 1));
    const std::uint64_t halfLessOne = (integerBit >> 1) - 1 + (top << 62);
    const Wide rounded = product + (halfLessOne + lowestKept);
    const auto roundedHigh = static_cast<std::uint64_t>(rounded >> 64);
    const std::uint64_t roundedTop = roundedHigh >> 63;
    const std::uint64_t significand =
        (roundedHigh << (1 - roundedTop)) |
        ((static_cast<std::uint64_t>(rounded) >> 63) & (roundedTop - 1));
    return makeExtended(
        false,
        a.biasedExponent() + b.biasedExponent() - extendedBias + static_cast<int>(roundedTop),
        significand);
}

inline double IntegerSteps::store(Extended value) {
    const int exponent = value.biasedExponent() - extendedBias;
    if (exponent < -1022) {  // the rounding carry into the exponent field gives the smallest normal
        return std::bit_cast<double>(
            integer_steps_detail::roundedShift(value.significand, 11 - 1022 - exponent));
    }
    // The kept 53 bits with the integer bit land on the exponent field, adding the carry of the
    // rounding to it.
    const std::uint64_t kept = value.significand >> 11;
    const std::uint64_t rounded =
        kept + integer_steps_detail::roundsUp(kept, value.significand & 0x7FF, 0x400);
    return std::bit_cast<double>((static_cast<std::uint64_t>(exponent + 1022) << 52) + rounded);
}

}  // namespace numeric

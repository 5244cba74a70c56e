// The one rounding to nearest, ties to even, of an exact (or jammed) 128-bit significand to the
// precision and exponent range of a format. Rounding to a 64-bit extended significand and
// storing to a double both end here.

#include <bit>
#include <cstdint>

#include "numeric/control_word.h"
#include "numeric/soft/unpacked.h"

namespace numeric::soft {

namespace {

struct Format {
    int precision;    // significand bits, the integer bit included
    int maxExponent;  // the biased exponent of infinities and NaNs
};
constexpr Format extendedFormat{64, extendedMaxExponent};
constexpr Format doubleFormat{53, 0x7FF};

// A rounded result: biased exponent 0 for a denormal or zero, `maxExponent` for an infinity;
// otherwise the significand has its integer bit at bit precision - 1.
struct Rounded {
    int exponent;
    std::uint64_t significand;
};

// Splits a significand whose top bit is set into the `precision` bits kept, rounded, and reports
// whether anything was lost. The rounded value may have carried into bit `precision`.
template <Format format>
constexpr uint128 roundKeptBits(uint128 significand, bool& inexact) {
    constexpr int dropped = 128 - format.precision;
    uint128 kept = significand >> dropped;
    const uint128 rest = significand << format.precision;
    constexpr uint128 half = uint128{1} << 127;
    inexact = rest != 0;
    if (rest > half || (rest == half && (kept & 1) != 0)) ++kept;
    return kept;
}

// Rounds significand * 2^(exponent - bias - 127), bias being the format's, with gradual
// underflow. Tininess is judged after rounding, as the x87 unit does: a value that rounds up to
// the smallest normal at full precision is not tiny. Underflow is flagged only when a tiny result
// is also inexact (the underflow exception is masked); overflow gives an infinity.
template <Format format>
constexpr Rounded roundToFormat(int exponent, uint128 significand, std::uint16_t& flags) {
    constexpr std::uint64_t top = std::uint64_t{1} << (format.precision - 1);
    constexpr uint128 carried = uint128{top} << 1;
    if (significand == 0) return {0, 0};
    const int shift = countLeadingZeros128(significand);
    significand <<= shift;
    exponent -= shift;

    bool inexact = false;
    bool tiny = exponent < 1;
    // Just below the smallest normal, a value is tiny only if full precision does not round it up.
    if (exponent == 0) tiny = roundKeptBits<format>(significand, inexact) != carried;
    if (exponent < 1) {
        significand = shiftRightJam(significand, 1 - exponent);
        exponent = 1;
    }
    uint128 kept = roundKeptBits<format>(significand, inexact);
    if (kept == carried) {
        kept = top;
        ++exponent;
    }
    if (inexact) flags |= tiny ? (precisionException | underflowException) : precisionException;
    if (exponent >= format.maxExponent) {
        flags |= overflowException | precisionException;
        return {format.maxExponent, top};
    }
    if ((kept & top) == 0) exponent = 0;
    return {exponent, static_cast<std::uint64_t>(kept)};
}

}  // namespace

Extended roundToExtended(bool negative, int exponent, uint128 significand, std::uint16_t& flags) {
    const Rounded rounded = roundToFormat<extendedFormat>(exponent, significand, flags);
    return makeExtended(negative, rounded.exponent, rounded.significand);
}

double roundToDouble(bool negative, int exponent, uint128 significand, std::uint16_t& flags) {
    const Rounded rounded = roundToFormat<doubleFormat>(exponent, significand, flags);
    constexpr std::uint64_t fractionMask = (std::uint64_t{1} << 52) - 1;
    const std::uint64_t bits = (negative ? std::uint64_t{1} << 63 : 0) |
                               static_cast<std::uint64_t>(rounded.exponent) << 52 |
                               (rounded.significand & fractionMask);
    return std::bit_cast<double>(bits);
}

}  // namespace numeric::soft

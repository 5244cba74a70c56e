#include "numeric/control_word.h"
#include "numeric/soft/unpacked.h"

namespace numeric::soft {

namespace {

int countLeadingZeros(uint128 value) {
    const auto high = static_cast<std::uint64_t>(value >> 64);
    return high != 0 ? std::countl_zero(high)
                     : 64 + std::countl_zero(static_cast<std::uint64_t>(value));
}

}  // namespace

Extended roundToExtended(bool negative, int exponent, uint128 significand, std::uint16_t& flags) {
    if (significand == 0) return signedZero(negative);
    const int shift = countLeadingZeros(significand);
    significand <<= shift;
    exponent -= shift;

    // Tiny before rounding: denormalize to the scale of exponent 1.
    const bool tiny = exponent < 1;
    if (tiny) {
        significand = shiftRightJam(significand, 1 - exponent);
        exponent = 1;
    }
    auto kept = static_cast<std::uint64_t>(significand >> 64);
    const auto rest = static_cast<std::uint64_t>(significand);
    constexpr std::uint64_t half = std::uint64_t{1} << 63;
    if (rest > half || (rest == half && (kept & 1) != 0)) {
        if (++kept == 0) {  // carried out of the significand
            kept = integerBit;
            ++exponent;
        }
    }
    if (rest != 0) flags |= tiny ? (precisionException | underflowException) : precisionException;
    if (exponent >= extendedMaxExponent) {
        flags |= overflowException | precisionException;
        return signedInfinity(negative);
    }
    if (tiny && (kept & integerBit) == 0) exponent = 0;
    return makeExtended(negative, exponent, kept);
}

}  // namespace numeric::soft

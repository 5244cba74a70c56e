#pragma once
// Internal to the software arithmetic: values taken apart for computing and put back together
// with the one rounding that every operation ends in.

#include <bit>
#include <cstdint>

#include "numeric/extended.h"

namespace numeric::soft {

constexpr int countLeadingZeros128(uint128 value) {
    const auto high = static_cast<std::uint64_t>(value >> 64);
    return high != 0 ? std::countl_zero(high)
                     : 64 + std::countl_zero(static_cast<std::uint64_t>(value));
}

// A finite value as sign, biased exponent and significand. With the integer bit at bit 63 of
// the significand it means significand * 2^(exponent - bias - 63), as in the packed format; the
// exponent may lie outside the packed range while a result is being computed.
struct Unpacked {
    bool negative = false;
    int exponent = 0;
    std::uint64_t significand = 0;
};

// Takes apart a finite, nonzero number (finite class, or a denormal or pseudo-denormal, which
// are scaled as exponent 1) and normalizes it: the integer bit is set.
constexpr Unpacked unpack(Extended value) {
    Unpacked result{value.negative(), value.biasedExponent(), value.significand};
    if (result.exponent == 0) result.exponent = 1;
    const int shift = std::countl_zero(result.significand);
    result.significand <<= shift;
    result.exponent -= shift;
    return result;
}

constexpr Extended signedZero(bool negative) {
    return makeExtended(negative, 0, 0);
}
constexpr Extended signedInfinity(bool negative) {
    return makeExtended(negative, extendedMaxExponent, integerBit);
}

// Shifts right, keeping whether any 1 bit was shifted out in the lowest bit ("jamming"), so
// that the rounding still sees an inexact value.
constexpr uint128 shiftRightJam(uint128 value, int count) {
    if (count <= 0) return value;
    if (count >= 128) return value != 0;
    const uint128 lost = value & ((uint128{1} << count) - 1);
    return (value >> count) | (lost != 0);
}

// Rounds significand * 2^(exponent - bias - 127) once to a 64-bit significand, to nearest with
// ties to even, with gradual underflow to a denormal or zero and overflow to infinity; the flags
// raised (precision, underflow, overflow) are added to `flags`. A zero significand gives a zero
// of the given sign. Bits below the 128 kept must have been jammed into bit 0 by the caller.
Extended roundToExtended(bool negative, int exponent, uint128 significand, std::uint16_t& flags);

// The same rounding to a double (53-bit significand, bias 1023), as a store does it.
double roundToDouble(bool negative, int exponent, uint128 significand, std::uint16_t& flags);

}  // namespace numeric::soft

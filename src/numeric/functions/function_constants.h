#pragma once
// The extended constants of the run-time functions, as bit patterns, so that both arithmetics
// work with exactly the same values.

#include "numeric/extended.h"

namespace numeric::functions {

constexpr Extended positiveZero{};
constexpr Extended extendedOne = makeExtended(false, 0x3FFF, integerBit);
constexpr Extended halfPi = makeExtended(false, 0x3FFF, 0xC90FDAA22168C235);
// 32767.5: beyond it the rounded power of two would not fit the 16-bit scale range of FSCALE.
constexpr Extended powRangeLimit = makeExtended(false, 0x400D, 0xFFFF000000000000);
// ln 2 rounded to nearest, the constant the 8087 loads with FLDLN2.
constexpr Extended ln2 = makeExtended(false, 0x3FFE, 0xB17217F7D1CF79AC);
constexpr Extended positiveInfinity = makeExtended(false, extendedMaxExponent, integerBit);

}  // namespace numeric::functions

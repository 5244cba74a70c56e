#include <bit>

#include "numeric/soft/operand_kind.h"
#include "numeric/soft/soft_arithmetic.h"

namespace numeric::soft {

namespace {

constexpr int doubleBias = 1023;
constexpr std::uint64_t fractionMask = (std::uint64_t{1} << 52) - 1;

// Every double is exact in the extended format: the 52 fraction bits move to the top of the
// significand below the explicit integer bit, a denormal is normalized.
Extended extendedOf(double number, std::uint16_t& flags) {
    const auto bits = std::bit_cast<std::uint64_t>(number);
    const bool negative = (bits >> 63) != 0;
    const int exponent = static_cast<int>(bits >> 52) & 0x7FF;
    const std::uint64_t fraction = bits & fractionMask;
    if (exponent != 0 && exponent != 0x7FF) {
        return makeExtended(negative, exponent - doubleBias + extendedBias,
                            integerBit | fraction << 11);
    }

    // Special cases: NaNs, infinities, zeros, then denormals.
    if (exponent == 0x7FF) {
        if (fraction == 0) return makeExtended(negative, extendedMaxExponent, integerBit);
        const Extended nan =
            makeExtended(negative, extendedMaxExponent, integerBit | fraction << 11);
        return propagateNaN(nan, flags);
    }
    if (fraction == 0) return makeExtended(negative, 0, 0);
    flags |= denormalOperand;
    const int shift = std::countl_zero(fraction);
    return makeExtended(negative, extendedBias + 63 - 1074 - shift, fraction << shift);
}

}  // namespace

}  // namespace numeric::soft

namespace numeric {

Extended SoftArithmetic::load(double number) {
    return signalled(soft::extendedOf, number);
}

}  // namespace numeric

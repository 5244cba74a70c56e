/*
 * Rounds a 128-bit significand to double precision and packs the sign, exponent and fraction.
 */
#include <bit>

#include "numeric/soft/round_to_format.h"

namespace numeric::soft {

double roundToDouble(bool negative, int exponent, uint128 significand, std::uint16_t& flags) {
    const Rounded rounded = roundToFormat<doubleFormat>(exponent, significand, flags);
    constexpr std::uint64_t fractionMask = (std::uint64_t{1} << 52) - 1;
    // The mask drops bit 52, the integer bit a double leaves implicit; kept, it would be ORed into
    // the exponent's lowest bit.
    const std::uint64_t bits = (negative ? std::uint64_t{1} << 63 : 0) |
                               static_cast<std::uint64_t>(rounded.exponent) << 52 |
                               (rounded.significand & fractionMask);
    return std::bit_cast<double>(bits);
}

}  // namespace numeric::soft

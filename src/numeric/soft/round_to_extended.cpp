/*
 * Rounds the magnitude to extended precision, then attaches the sign, which rounding to nearest
 * even does not need.
 */
#include "numeric/soft/round_to_format.h"

namespace numeric::soft {

Extended roundToExtended(bool negative, int exponent, uint128 significand, std::uint16_t& flags) {
    const Rounded rounded = roundToFormat<extendedFormat>(exponent, significand, flags);
    return makeExtended(negative, rounded.exponent, rounded.significand);
}

}  // namespace numeric::soft

#pragma once
// The powers of ten by which the display form and the number conversion scale: the extended
// values nearest to 10^(d·8^g) and 10^−(d·8^g), ties to even, for the octal digit d of group g.
// A power of ten below 384 in magnitude is reached with one product per nonzero octal digit.

#include "numeric/extended.h"
#include "numeric/scaling_steps.h"

namespace numeric {

constexpr int powerOfTenGroups = 3;
constexpr int largestPowerOfTen = 5 * 64 + 7 * 8 + 7;  // group 2 holds the digits 1 to 5 only

// Indexed [negative power][group][octal digit]; digit 0 is never used.
extern const Extended powersOfTen[2][powerOfTenGroups][8];

// value × 10^power, |power| <= largestPowerOfTen: the products for the lowest octal digit of
// |power| first, each rounded by the steps.
Extended scaleByPowerOfTen(ScalingSteps& steps, Extended value, int power);

}  // namespace numeric

#pragma once
// Internal to the software transcendental primitives: 1/d to about 120 bits without a
// division, from a table seed and Newton steps.

#include <cstdint>

#include "numeric/soft/wide.h"

namespace numeric::soft {

// About 2^24 / (256.5 + i): 1/d to 9 bits for d = significand / 2^63 in [1 + i/256,
// 1 + (i+1)/256), i the 8 bits below the integer bit.
std::uint32_t reciprocalSeed(std::uint64_t significand);

// 1 / value for a nonzero value, with a relative error below 2^-118.
WideFloat reciprocal(WideFloat value);

}  // namespace numeric::soft

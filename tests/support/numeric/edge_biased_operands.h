#pragma once
// Operands for comparing the two arithmetic implementations: random, from a fixed seed, and
// biased to where implementations go wrong: zeros, denormals and pseudo-denormals, the edges of
// the exponent ranges, exact ties and cancellation, NaNs, infinities and unsupported encodings.

#include <cstdint>
#include <random>
#include <utility>

#include "numeric/extended.h"

namespace numeric::testing {

class EdgeBiasedOperands {
  public:
    explicit EdgeBiasedOperands(std::uint64_t seed) : random_(seed) {}

    Extended any();                                 // one operand of any kind
    std::pair<Extended, Extended> pair();           // two operands, often closely related
    double anyDouble();                             // for loading
    Extended nearDoubleRange();                     // for storing: around the limits of a double
    std::pair<Extended, Extended> scaleOperands();  // a value and a count for scaling
    Extended nearIntegers();  // for rounding to an integer: halves, small values

  private:
    std::uint64_t bits() { return random_(); }
    int below(int limit) { return static_cast<int>(random_() % static_cast<std::uint64_t>(limit)); }
    bool chance(int percent) { return below(100) < percent; }
    bool sign() { return (bits() & 1) != 0; }

    std::uint64_t fraction();      // the 63 bits below the integer bit, in varied patterns
    int exponent();                // biased, 1..7FFE, in varied regions
    Extended special();            // a zero, denormal, infinity, NaN or unsupported encoding
    int landing();                 // an exponent where results round across a limit
    Extended related(Extended a);  // an operand meant to meet a in one of the hard cases

    std::mt19937_64 random_;
};

}  // namespace numeric::testing

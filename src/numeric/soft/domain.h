#pragma once
// Internal to the software transcendental primitives: which operands they take. Denormals and
// pseudo-denormals are finite numbers like any other; NaNs, infinities and encodings that are
// not numbers are not.

#include <cstdint>

#include "numeric/control_word.h"
#include "numeric/extended.h"

namespace numeric::soft {

constexpr bool isFiniteNumber(Extended value) {
    const ValueClass c = classify(value);
    return c == ValueClass::finiteClass || c == ValueClass::zeroClass;
}

constexpr bool isPositiveFiniteNumber(Extended value) {
    return isFiniteNumber(value) && !value.negative() && value.significand != 0;
}

// The result of a primitive on operands outside its domain: invalid operation, the indefinite.
inline Extended outsideDomain(std::uint16_t& flags) {
    flags |= invalidOperation;
    return indefinite;
}

}  // namespace numeric::soft

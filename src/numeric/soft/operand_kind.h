#pragma once
// Internal to the software arithmetic: the operand kinds that the x87 unit tells apart before it
// computes, and the results it gives for NaNs and encodings that are not numbers.

#include <cstdint>

#include "numeric/control_word.h"
#include "numeric/extended.h"

namespace numeric::soft {

enum class OperandKind {
    zero,
    denormal,  // biased exponent 0 and a nonzero significand, pseudo-denormals included
    normal,
    infinity,
    quietNaN,
    signalingNaN,
    unsupported,  // unnormals, pseudo-infinities and pseudo-NaNs: a clear integer bit
};

constexpr std::uint64_t quietBit = std::uint64_t{1} << 62;

// A number with the integer bit set and an exponent of neither zero nor all ones: the fast path.
constexpr bool isNormal(Extended value) {
    const unsigned exponent = value.biasedExponent();
    return exponent - 1 < extendedMaxExponent - 1 && (value.significand & integerBit) != 0;
}

constexpr OperandKind kindOf(Extended value) {
    const int exponent = value.biasedExponent();
    if (exponent == 0) return value.significand == 0 ? OperandKind::zero : OperandKind::denormal;
    if ((value.significand & integerBit) == 0) return OperandKind::unsupported;
    if (exponent != extendedMaxExponent) return OperandKind::normal;
    if (value.significand == integerBit) return OperandKind::infinity;
    return (value.significand & quietBit) != 0 ? OperandKind::quietNaN : OperandKind::signalingNaN;
}

// NaNs and unsupported encodings are dealt with before anything else looks at the operands.
constexpr bool isNaNOrUnsupported(OperandKind kind) {
    return kind >= OperandKind::quietNaN;
}

// A finite nonzero value, which `unpack` takes apart.
constexpr bool isNumber(OperandKind kind) {
    return kind == OperandKind::denormal || kind == OperandKind::normal;
}

// The denormal-operand flag, raised for an operand with biased exponent 0 and a nonzero
// significand.
constexpr std::uint16_t denormalFlag(OperandKind a, OperandKind b = OperandKind::zero) {
    return a == OperandKind::denormal || b == OperandKind::denormal ? denormalOperand : 0;
}

// The result of an operation with a NaN or an unsupported operand, as the x87 unit gives it: an
// unsupported operand makes the indefinite; a signaling NaN raises invalid and is made quiet; of
// a quiet and a signaling NaN the quiet one is returned, of two of a kind the one with the larger
// significand (the positive one when they are equal).
Extended propagateNaN(Extended a, Extended b, std::uint16_t& flags);
Extended propagateNaN(Extended value, std::uint16_t& flags);

}  // namespace numeric::soft

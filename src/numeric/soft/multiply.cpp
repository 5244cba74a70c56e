/*
 * Multiplies two extended values, sending normal operands straight to an exact product that is
 * rounded once. Other operands are sorted by kind first, and denormals then rejoin that same
 * product path.
 */
#include "numeric/soft/operand_kind.h"
#include "numeric/soft/soft_arithmetic.h"
#include "numeric/soft/unpacked.h"

namespace numeric {

namespace {

using soft::OperandKind;

// The 128-bit product of the significands is exact; it is rounded once.
Extended productOfNumbers(soft::Unpacked x, soft::Unpacked y, std::uint16_t& flags) {
    const soft::uint128 product = soft::uint128{x.significand} * y.significand;
    // Each significand has 63 fraction bits, so the product has 126, while the exponent passed
    // belongs to bit 127; hence the + 1. For 1 × 1 the product is 2^126 and the exponent passed is
    // extendedBias + 1.
    return soft::roundToExtended(x.negative != y.negative,
                                 x.exponent + y.exponent - extendedBias + 1, product, flags);
}

Extended product(Extended a, Extended b, std::uint16_t& flags) {
    if (soft::isNormal(a) && soft::isNormal(b)) {
        return productOfNumbers(soft::unpack(a), soft::unpack(b), flags);
    }

    // Special cases: NaNs and unsupported encodings first, then infinities, then zeros.
    const OperandKind kindA = soft::kindOf(a), kindB = soft::kindOf(b);
    if (isNaNOrUnsupported(kindA) || isNaNOrUnsupported(kindB)) {
        return soft::propagateNaN(a, b, flags);
    }
    flags |= soft::denormalFlag(kindA, kindB);
    const bool negative = a.negative() != b.negative();
    if (kindA == OperandKind::infinity || kindB == OperandKind::infinity) {
        // Infinity times zero has no value, so it must be caught before the plain infinity result
        // below.
        if (kindA == OperandKind::zero || kindB == OperandKind::zero) {
            flags |= invalidOperation;
            return indefinite;
        }
        return soft::signedInfinity(negative);
    }
    if (kindA == OperandKind::zero || kindB == OperandKind::zero) return soft::signedZero(negative);
    return productOfNumbers(soft::unpack(a), soft::unpack(b), flags);
}

}  // namespace

Extended SoftArithmetic::multiply(Extended a, Extended b) {
    return signalled(product, a, b);
}

}  // namespace numeric

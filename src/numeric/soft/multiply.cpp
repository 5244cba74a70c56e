/*
 * Multiplies two extended values for the software arithmetic: a pair of normal operands goes
 * straight to the exact product, any other pair is sorted by kind first, and the flags raised on
 * either path are handed to signalled.
 */
#include "numeric/soft/operand_kind.h"
#include "numeric/soft/soft_arithmetic.h"
#include "numeric/soft/unpacked.h"

namespace numeric::soft {

namespace {

// The 128-bit product of the significands is exact; it is rounded once.
Extended productOfNumbers(Unpacked x, Unpacked y, std::uint16_t& flags) {
    const uint128 product = uint128{x.significand} * y.significand;
    // The exponent belongs to bit 127, hence the + 1: for 1.0 × 1.0 the product is 2^126 and the
    // exponent passed 0x4000, which normalizes to 0x3FFF.
    return roundToExtended(x.negative != y.negative, x.exponent + y.exponent - extendedBias + 1,
                           product, flags);
}

Extended product(Extended a, Extended b, std::uint16_t& flags) {
    if (isNormal(a) && isNormal(b)) {
        return productOfNumbers(unpack(a), unpack(b), flags);
    }

    // Special cases: NaNs and unsupported encodings first, then infinities, then zeros.
    const OperandKind kindA = kindOf(a), kindB = kindOf(b);
    if (isNaNOrUnsupported(kindA) || isNaNOrUnsupported(kindB)) {
        return propagateNaN(a, b, flags);
    }
    // Must precede the returns below, so that a denormal times an infinity or a zero still raises
    // its flag.
    flags |= denormalFlag(kindA, kindB);
    const bool negative = a.negative() != b.negative();
    if (kindA == OperandKind::infinity || kindB == OperandKind::infinity) {
        // Tested before the plain zero case, which would otherwise turn infinity × 0 into a signed
        // zero.
        if (kindA == OperandKind::zero || kindB == OperandKind::zero) {
            flags |= invalidOperation;
            return indefinite;
        }
        return signedInfinity(negative);
    }
    if (kindA == OperandKind::zero || kindB == OperandKind::zero) return signedZero(negative);
    return productOfNumbers(unpack(a), unpack(b), flags);
}

}  // namespace

}  // namespace numeric::soft

namespace numeric {

Extended SoftArithmetic::multiply(Extended a, Extended b) {
    return signalled(soft::product, a, b);
}

}  // namespace numeric

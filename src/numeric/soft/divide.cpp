#include "numeric/soft/operand_kind.h"
#include "numeric/soft/soft_arithmetic.h"
#include "numeric/soft/unpacked.h"

namespace numeric::soft {

namespace {

// One division of 128 by 64 bits gives a 64-bit quotient: the dividend's significand is placed
// so that the quotient's integer bit lands at bit 63. The remainder then decides the rounding
// bit (half the divisor or more) and the sticky bit (anything else left).
Extended quotientOfNumbers(Unpacked x, Unpacked y, std::uint16_t& flags) {
    const bool shifted = x.significand >= y.significand;
    const uint128 dividend = uint128{x.significand} << (shifted ? 63 : 64);
    const auto quotient = static_cast<std::uint64_t>(dividend / y.significand);
    const std::uint64_t remainder = static_cast<std::uint64_t>(dividend) - quotient * y.significand;
    const std::uint64_t complement = y.significand - remainder;  // remainder >= complement: >= half
    uint128 significand = uint128{quotient} << 64;
    if (remainder >= complement) significand |= uint128{1} << 63;
    if (remainder != 0 && remainder != complement) significand |= 1;
    const int exponent = x.exponent - y.exponent + extendedBias - (shifted ? 0 : 1);
    return roundToExtended(x.negative != y.negative, exponent, significand, flags);
}

Extended quotient(Extended a, Extended b, std::uint16_t& flags) {
    if (isNormal(a) && isNormal(b)) {
        return quotientOfNumbers(unpack(a), unpack(b), flags);
    }

    // Special cases: NaNs and unsupported encodings first, then infinities, then zeros. A
    // division by zero is decided before the denormal operand is looked at.
    const OperandKind kindA = kindOf(a), kindB = kindOf(b);
    if (isNaNOrUnsupported(kindA) || isNaNOrUnsupported(kindB)) {
        return propagateNaN(a, b, flags);
    }
    const bool negative = a.negative() != b.negative();
    const bool infiniteA = kindA == OperandKind::infinity,
               infiniteB = kindB == OperandKind::infinity;
    if (infiniteA && infiniteB) {
        flags |= invalidOperation;
        return indefinite;
    }
    if (kindB == OperandKind::zero) {
        if (infiniteA) return signedInfinity(negative);
        flags |= kindA == OperandKind::zero ? invalidOperation : zeroDivide;
        return kindA == OperandKind::zero ? indefinite : signedInfinity(negative);
    }
    flags |= denormalFlag(kindA, kindB);
    if (infiniteA) return signedInfinity(negative);
    if (infiniteB || kindA == OperandKind::zero) return signedZero(negative);
    return quotientOfNumbers(unpack(a), unpack(b), flags);
}

}  // namespace

}  // namespace numeric::soft

namespace numeric {

Extended SoftArithmetic::divide(Extended a, Extended b) {
    return signalled(soft::quotient, a, b);
}

}  // namespace numeric

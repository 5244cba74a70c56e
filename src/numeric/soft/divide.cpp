#include "numeric/soft/operand_kind.h"
#include "numeric/soft/soft_arithmetic.h"
#include "numeric/soft/unpacked.h"

namespace numeric {

namespace {

using soft::OperandKind;
using soft::uint128;

// One division of 128 by 64 bits gives a 64-bit quotient: the dividend's significand is placed
// so that the quotient's integer bit lands at bit 63. The remainder then decides the rounding
// bit (half the divisor or more) and the sticky bit (anything else left).
Extended quotientOfNumbers(soft::Unpacked x, soft::Unpacked y, std::uint16_t& flags) {
    const bool shifted = x.significand >= y.significand;
    const uint128 dividend = uint128{x.significand} << (shifted ? 63 : 64);
    const auto quotient = static_cast<std::uint64_t>(dividend / y.significand);
    const std::uint64_t remainder = static_cast<std::uint64_t>(dividend) - quotient * y.significand;
    const std::uint64_t complement = y.significand - remainder;  // remainder >= complement: >= half
    uint128 significand = uint128{quotient} << 64;
    if (remainder >= complement) significand |= uint128{1} << 63;
    if (remainder != 0 && remainder != complement) significand |= 1;
    const int exponent = x.exponent - y.exponent + extendedBias - (shifted ? 0 : 1);
    return soft::roundToExtended(x.negative != y.negative, exponent, significand, flags);
}

Extended quotient(Extended a, Extended b, std::uint16_t& flags) {
    if (soft::isNormal(a) && soft::isNormal(b)) {
        return quotientOfNumbers(soft::unpack(a), soft::unpack(b), flags);
    }

    // Special cases: NaNs and unsupported encodings first, then infinities, then zeros. A
    // division by zero is decided before the denormal operand is looked at.
    const OperandKind kindA = soft::kindOf(a), kindB = soft::kindOf(b);
    if (isNaNOrUnsupported(kindA) || isNaNOrUnsupported(kindB)) {
        return soft::propagateNaN(a, b, flags);
    }
    const bool negative = a.negative() != b.negative();
    const bool infiniteA = kindA == OperandKind::infinity,
               infiniteB = kindB == OperandKind::infinity;
    if (infiniteA && infiniteB) {
        flags |= invalidOperation;
        return indefinite;
    }
    if (kindB == OperandKind::zero) {
        if (infiniteA) return soft::signedInfinity(negative);
        flags |= kindA == OperandKind::zero ? invalidOperation : zeroDivide;
        return kindA == OperandKind::zero ? indefinite : soft::signedInfinity(negative);
    }
    flags |= soft::denormalFlag(kindA, kindB);
    if (infiniteA) return soft::signedInfinity(negative);
    if (infiniteB || kindA == OperandKind::zero) return soft::signedZero(negative);
    return quotientOfNumbers(soft::unpack(a), soft::unpack(b), flags);
}

}  // namespace

Extended SoftArithmetic::divide(Extended a, Extended b) {
    return signalled(quotient, a, b);
}

}  // namespace numeric

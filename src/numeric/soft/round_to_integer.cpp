#include "numeric/soft/operand_kind.h"
#include "numeric/soft/soft_arithmetic.h"
#include "numeric/soft/unpacked.h"

namespace numeric {

namespace {

using soft::OperandKind;
using soft::uint128;

// A number of 2^63 or more has no fraction bits; below one half it rounds to a zero.
Extended integerOfNumber(Extended value, std::uint16_t& flags) {
    const soft::Unpacked x = soft::unpack(value);
    const int fractionBits = extendedBias + 63 - x.exponent;
    if (fractionBits <= 0) return value;
    if (fractionBits > 64) {
        flags |= precisionException;
        return soft::signedZero(x.negative);
    }
    const uint128 significand = x.significand;
    uint128 integer = significand >> fractionBits;
    const uint128 fraction = significand & ((uint128{1} << fractionBits) - 1);
    const uint128 half = uint128{1} << (fractionBits - 1);
    if (fraction > half || (fraction == half && (integer & 1) != 0)) ++integer;
    if (fraction != 0) flags |= precisionException;
    // The integer is exact in 64 bits (or is 2^64 after rounding up), so this rounding is exact.
    return soft::roundToExtended(x.negative, extendedBias + 127, integer, flags);
}

Extended integerOf(Extended value, std::uint16_t& flags) {
    if (soft::isNormal(value)) return integerOfNumber(value, flags);

    // Special cases: NaNs and unsupported encodings, denormals (which round to a zero),
    // infinities and zeros (which are their own integers).
    const OperandKind kind = soft::kindOf(value);
    if (isNaNOrUnsupported(kind)) return soft::propagateNaN(value, flags);
    if (kind == OperandKind::denormal) {
        flags |= denormalOperand | precisionException;
        return soft::signedZero(value.negative());
    }
    return value;
}

}  // namespace

Extended SoftArithmetic::roundToInteger(Extended value) {
    return signalled(integerOf, value);
}

}  // namespace numeric

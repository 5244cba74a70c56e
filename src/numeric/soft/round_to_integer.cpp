#include "numeric/soft/operand_kind.h"
#include "numeric/soft/soft_arithmetic.h"
#include "numeric/soft/unpacked.h"

namespace numeric::soft {

namespace {

// A number of 2^63 or more has no fraction bits; below one half it rounds to a zero.
Extended integerOfNumber(Extended value, std::uint16_t& flags) {
    const Unpacked x = unpack(value);
    const int fractionBits = extendedBias + 63 - x.exponent;
    if (fractionBits <= 0) return value;
    if (fractionBits > 64) {
        flags |= precisionException;
        return signedZero(x.negative);
    }
    const uint128 significand = x.significand;
    uint128 integer = significand >> fractionBits;
    const uint128 fraction = significand & ((uint128{1} << fractionBits) - 1);
    const uint128 half = uint128{1} << (fractionBits - 1);
    if (fraction > half || (fraction == half && (integer & 1) != 0)) ++integer;
    if (fraction != 0) flags |= precisionException;
    // The integer is exact in 64 bits (or is 2^64 after rounding up), so this rounding is exact.
    return roundToExtended(x.negative, extendedBias + 127, integer, flags);
}

Extended integerOf(Extended value, std::uint16_t& flags) {
    if (isNormal(value)) return integerOfNumber(value, flags);

    // Special cases: NaNs and unsupported encodings, denormals (which round to a zero),
    // infinities and zeros (which are their own integers).
    const OperandKind kind = kindOf(value);
    if (isNaNOrUnsupported(kind)) return propagateNaN(value, flags);
    if (kind == OperandKind::denormal) {
        flags |= denormalOperand | precisionException;
        return signedZero(value.negative());
    }
    return value;
}

}  // namespace

}  // namespace numeric::soft

namespace numeric {

Extended SoftArithmetic::roundToInteger(Extended value) {
    return signalled(soft::integerOf, value);
}

}  // namespace numeric

// Add and subtract: one signed sum, a - b being a + (-b).

#include <utility>

#include "numeric/soft/operand_kind.h"
#include "numeric/soft/soft_arithmetic.h"
#include "numeric/soft/unpacked.h"

namespace numeric::soft {

namespace {

// The exact sum of two finite nonzero values, rounded once. The significands sit one bit below
// the top of 128 bits, so that a carry fits and the smaller one keeps 63 guard bits.
Extended sumOfNumbers(Unpacked x, Unpacked y, std::uint16_t& flags) {
    if (x.exponent < y.exponent || (x.exponent == y.exponent && x.significand < y.significand)) {
        std::swap(x, y);
    }
    const uint128 larger = uint128{x.significand} << 63;
    const uint128 smaller = shiftRightJam(uint128{y.significand} << 63, x.exponent - y.exponent);
    if (x.negative == y.negative) {
        return roundToExtended(x.negative, x.exponent + 1, larger + smaller, flags);
    }
    const uint128 difference = larger - smaller;
    // An exact cancellation is +0 when rounding to nearest.
    if (difference == 0) return signedZero(false);
    return roundToExtended(x.negative, x.exponent + 1, difference, flags);
}

// A finite value put into its canonical encoding (a pseudo-denormal becomes normal).
Extended canonical(Extended value, std::uint16_t& flags) {
    const Unpacked x = unpack(value);
    return roundToExtended(x.negative, x.exponent + 1, uint128{x.significand} << 63, flags);
}

// a + b, or a - b when `subtract` is set; NaN operands are returned as they are, unchanged in
// sign.
Extended addSigned(Extended a, Extended b, bool subtract, std::uint16_t& flags) {
    const Extended signedB = subtract ? negate(b) : b;
    if (isNormal(a) && isNormal(b)) return sumOfNumbers(unpack(a), unpack(signedB), flags);

    // Special cases: NaNs and unsupported encodings first, then infinities, then zeros.
    const OperandKind kindA = kindOf(a), kindB = kindOf(b);
    if (isNaNOrUnsupported(kindA) || isNaNOrUnsupported(kindB)) return propagateNaN(a, b, flags);
    flags |= denormalFlag(kindA, kindB);
    if (kindA == OperandKind::infinity || kindB == OperandKind::infinity) {
        if (kindA != OperandKind::infinity) return signedB;
        if (kindB != OperandKind::infinity || a.negative() == signedB.negative()) return a;
        flags |= invalidOperation;
        return indefinite;
    }
    if (kindA == OperandKind::zero && kindB == OperandKind::zero) {
        return signedZero(a.negative() && signedB.negative());
    }
    if (kindA == OperandKind::zero) return canonical(signedB, flags);
    if (kindB == OperandKind::zero) return canonical(a, flags);
    return sumOfNumbers(unpack(a), unpack(signedB), flags);
}

}  // namespace

}  // namespace numeric::soft

namespace numeric {

Extended SoftArithmetic::add(Extended a, Extended b) {
    return signalled(soft::addSigned, a, b, false);
}

Extended SoftArithmetic::subtract(Extended a, Extended b) {
    return signalled(soft::addSigned, a, b, true);
}

}  // namespace numeric

#include "numeric/soft/operand_kind.h"
#include "numeric/soft/soft_arithmetic.h"
#include "numeric/soft/unpacked.h"

namespace numeric::soft {

namespace {

// Beyond this any finite nonzero value overflows or underflows, so larger counts give the same
// results and stay far from the limits of int.
constexpr int largestScale = 1 << 17;

// trunc(n) for a finite nonzero n, limited to +-largestScale.
int truncatedScale(Extended n) {
    const Unpacked x = unpack(n);
    const int power = x.exponent - extendedBias;  // n = significand * 2^(power - 63)
    if (power < 0) return 0;
    const int magnitude =
        power > 30 ? largestScale : static_cast<int>(x.significand >> (63 - power));
    const int limited = magnitude < largestScale ? magnitude : largestScale;
    return x.negative ? -limited : limited;
}

// value * 2^count is exact until the one rounding of the result.
Extended scaledNumber(Extended value, int count, std::uint16_t& flags) {
    const Unpacked x = unpack(value);
    return roundToExtended(x.negative, x.exponent + count, uint128{x.significand} << 64, flags);
}

Extended scaled(Extended value, Extended n, std::uint16_t& flags) {
    if (isNormal(value) && isNormal(n)) {
        return scaledNumber(value, truncatedScale(n), flags);
    }

    // Special cases: NaNs and unsupported encodings first, then infinities, then zeros. An
    // infinite count makes a zero of an infinity or an infinity of a zero: both invalid.
    const OperandKind kindValue = kindOf(value), kindN = kindOf(n);
    if (isNaNOrUnsupported(kindValue) || isNaNOrUnsupported(kindN)) {
        return propagateNaN(value, n, flags);
    }
    flags |= denormalFlag(kindValue, kindN);
    if (kindN == OperandKind::infinity) {
        const OperandKind vanishing = n.negative() ? OperandKind::infinity : OperandKind::zero;
        if (kindValue == vanishing) {
            flags |= invalidOperation;
            return indefinite;
        }
        if (kindValue != OperandKind::infinity && kindValue != OperandKind::zero) {
            return n.negative() ? signedZero(value.negative()) : signedInfinity(value.negative());
        }
        return value;
    }
    if (kindValue == OperandKind::infinity || kindValue == OperandKind::zero) return value;
    return scaledNumber(value, kindN == OperandKind::zero ? 0 : truncatedScale(n), flags);
}

}  // namespace

}  // namespace numeric::soft

namespace numeric {

Extended SoftArithmetic::scale(Extended value, Extended n) {
    return signalled(soft::scaled, value, n);
}

}  // namespace numeric

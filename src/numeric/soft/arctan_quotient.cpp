// arctan(y / x) for finite 0 < y <= x, rounded once (the 8087's FPATAN), without forming y / x:
// with c = k/256 the nearest 256th of the quotient (k = 0 when it is below 2^-10),
// arctan(y / x) = arctan(c) + arctan(t), t = (y - c x) / (x + c y), where numerator and
// denominator are exact and |t| <= 2^-8. For k = 0, t is the quotient itself and t * P(t^2)
// keeps its relative accuracy down to the denormal range.
#include "numeric/soft/domain.h"
#include "numeric/soft/primitive_tables.h"
#include "numeric/soft/reciprocal.h"
#include "numeric/soft/soft_arithmetic.h"

namespace numeric::soft {

namespace {

bool inDomain(Extended y, Extended x) {
    if (!isPositiveFiniteNumber(y) || !isPositiveFiniteNumber(x)) return false;
    const Unpacked uy = unpack(y), ux = unpack(x);
    return uy.exponent < ux.exponent ||
           (uy.exponent == ux.exponent && uy.significand <= ux.significand);
}

// The nearest 256th of y / x, from a 9-bit reciprocal: off by at most 2^-9.
int tableIndex(const Unpacked& y, const Unpacked& x) {
    const int gap = x.exponent - y.exponent;
    if (gap > 10) return 0;
    // 256 * y / x = ys * seed / 2^(79 - 8 + gap), the seed being 2^16 * 2^63 / xs.
    const uint128 scaled = uint128{y.significand} * reciprocalSeed(x.significand);
    const int shift = 71 + gap;
    const auto k = static_cast<int>((scaled + (uint128{1} << (shift - 1))) >> shift);
    return k < arctanTableSize - 1 ? k : arctanTableSize - 1;
}

Extended arctanOf(Extended y, Extended x, std::uint16_t& flags) {
    if (!inDomain(y, x)) return outsideDomain(flags);
    const int k = tableIndex(unpack(y), unpack(x));
    const WideFloat wideY = toWideFloat(y), wideX = toWideFloat(x);
    WideFloat c = wideFloatOfInteger(k);  // k/256, exact
    c.exponent -= arctanTableStepBits;
    const WideFloat numerator = addWideFloats(wideY, negated(multiplyWideFloats(c, wideX)));
    const WideFloat denominator = addWideFloats(wideX, multiplyWideFloats(c, wideY));
    const WideFloat t = multiplyWideFloats(numerator, reciprocal(denominator));
    const Fixed fixedT = toFixed(t);
    const Fixed series =
        evaluatePolynomial<arctanWideTerms>(arctanCoefficients, fixedMultiply(fixedT, fixedT));
    const WideFloat sum = addWideFloats(arctanTable[k], multiplyWideFloats(t, toWideFloat(series)));
    return roundWideFloat(sum, true, flags);
}

}  // namespace

}  // namespace numeric::soft

namespace numeric {

Extended SoftArithmetic::arctanQuotient(Extended y, Extended x) {
    return signalled(soft::arctanOf, y, x);
}

}  // namespace numeric

// 2^f - 1 for |f| <= 1, rounded once (the 8087's F2XM1).
// f = j/128 + g with |g| <= 1/256, and 2^f - 1 = (2^(j/128) - 1) + 2^(j/128) * g * P(g) with
// both powers from a table. For j = 0 the first term vanishes and g * P(g) keeps its relative
// accuracy however small f is; otherwise the two terms cannot cancel by more than a bit.
#include "numeric/soft/domain.h"
#include "numeric/soft/primitive_tables.h"
#include "numeric/soft/soft_arithmetic.h"

namespace numeric::soft {

namespace {

bool inDomain(Extended f) {
    return isFiniteNumber(f) &&
           (f.biasedExponent() < extendedBias ||
            (f.biasedExponent() == extendedBias && f.significand == integerBit));
}

Extended exp2Minus1Of(Extended f, std::uint16_t& flags) {
    if (!inDomain(f)) return outsideDomain(flags);
    if (f.significand == 0) return f;  // 2^(+-0) - 1 is the same zero
    const WideFloat wideF = toWideFloat(f);
    // f as a fixed point; exact unless f is too small to matter for the table index.
    const Fixed fixedF = toFixed(wideF);
    const int j = static_cast<int>((fixedF + (Fixed{1} << 118)) >> 119);
    const Fixed g = fixedF - static_cast<Fixed>(j) * (Fixed{1} << 119);
    const WideFloat wideG = j == 0 ? wideF : toWideFloat(g);
    const WideFloat power = exp2Table[j + exp2TableHalf];
    const WideFloat series =
        toWideFloat(evaluatePolynomial<exp2WideTerms>(exp2Coefficients, g));  // (2^g - 1) / g
    const WideFloat gTerm = multiplyWideFloats(power, multiplyWideFloats(wideG, series));
    const WideFloat sum = addWideFloats(exp2Minus1Table[j + exp2TableHalf], gTerm);
    return roundWideFloat(sum, !wideG.isZero(), flags);
}

}  // namespace

}  // namespace numeric::soft

namespace numeric {

Extended SoftArithmetic::exp2Minus1(Extended f) {
    return signalled(soft::exp2Minus1Of, f);
}

}  // namespace numeric

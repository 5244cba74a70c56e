// y * log2(x) for finite y and finite x > 0, rounded once (the 8087's FYL2X).
// x = 2^e * m with m in [sqrt(1/2), sqrt(2)), so that x near 1 has e = 0 and no cancellation;
// m * c = 1 + r exactly with a table factor c, and log2 x = e - log2 c + r * P(r), where the
// last term keeps its relative accuracy however small r is (x = 1 + 2^-63 gives r = 2^-63).
#include "numeric/soft/domain.h"
#include "numeric/soft/primitive_tables.h"
#include "numeric/soft/soft_arithmetic.h"

namespace numeric::soft {

namespace {

// log2 of a finite x > 0; exact (and zero for x = 1) when x is a power of two, which `exact`
// tells.
WideFloat log2Of(Extended x, bool& exact) {
    const Unpacked u = unpack(x);
    int e = u.exponent - extendedBias;
    // m = significand / 2^63, or half that when it is sqrt(2) or more; m as a fixed point.
    constexpr std::uint64_t sqrt2 = 0xB504F333F9DE6484u;
    const int halve = u.significand >= sqrt2 ? 1 : 0;
    e += halve;
    const Fixed m = static_cast<Fixed>(uint128{u.significand} << (63 - halve));
    const int i = static_cast<int>((m - fixedOne + (Fixed{1} << 117)) >> 118);
    const std::uint32_t factor = logReductionFactor(i);
    // m * c with m's 64 bits and c's 17: exact in the 126 fraction bits.
    const Fixed r =
        static_cast<Fixed>((uint128{u.significand} * factor) << (47 - halve)) - fixedOne;
    exact = r == 0;
    const WideFloat fraction = multiplyWideFloats(
        toWideFloat(r), toWideFloat(evaluatePolynomial<log2WideTerms>(log2Coefficients, r)));
    return addWideFloats(wideFloatOfInteger(e),
                         addWideFloats(log2ReductionTable[i - logTableFirst], fraction));
}

Extended yLog2XOf(Extended y, Extended x, std::uint16_t& flags) {
    if (!isPositiveFiniteNumber(x) || !isFiniteNumber(y)) return outsideDomain(flags);
    bool exact;
    const WideFloat logarithm = log2Of(x, exact);
    return roundWideFloat(multiplyWideFloats(toWideFloat(y), logarithm), !exact, flags);
}

}  // namespace

}  // namespace numeric::soft

namespace numeric {

Extended SoftArithmetic::yLog2X(Extended y, Extended x) {
    return signalled(soft::yLog2XOf, y, x);
}

}  // namespace numeric

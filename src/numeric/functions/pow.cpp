// pow(base, exponent) = 2^(exponent × log2 |base|), negated for an odd power of a negative base.
// The product t is formed in one rounded step (FYL2X), split into an integer n and a fraction f
// with |f| <= 1/2, and the power rebuilt as ((2^|f| - 1) + 1) × 2^n, the bracket inverted for a
// negative f, so that even a square is never a multiplication and no intermediate leaves the
// extended range.

#include <optional>

#include "numeric/functions/function_call.h"

namespace numeric {

namespace {

using functions::extendedOne;
using functions::Outcome;
using functions::positiveInfinity;
using functions::positiveZero;

// Whether an integral exponent is odd; nothing when it is not an integer below 2^64 in magnitude.
std::optional<bool> integerIsOdd(Extended exponent) {
    const int power = exponent.biasedExponent() - extendedBias;
    if (power < 0 || power >= 64) return std::nullopt;
    const std::uint64_t fraction = power == 63 ? 0 : exponent.significand << (power + 1);
    if (fraction != 0) return std::nullopt;
    return ((exponent.significand >> (63 - power)) & 1) != 0;
}

// 2^t for |t| < 32767.5.
Extended powerOfTwo(Arithmetic& arithmetic, Extended t) {
    const Extended n = arithmetic.roundToInteger(t);
    const Extended f = arithmetic.subtract(t, n);
    Extended result = arithmetic.add(arithmetic.exp2Minus1(absolute(f)), extendedOne);
    if (f.negative()) result = arithmetic.divide(extendedOne, result);
    if (classify(n) != ValueClass::zeroClass) result = arithmetic.scale(result, n);
    return result;
}

Outcome powOfFinite(Arithmetic& arithmetic, Extended base, Extended exponent) {
    bool negateResult = false;
    if (base.negative()) {
        const std::optional<bool> odd = integerIsOdd(exponent);
        if (!odd) return {indefinite, MathFailure::domainFailure};
        negateResult = *odd;
    }
    const Extended t = arithmetic.yLog2X(exponent, absolute(base));
    if (arithmetic.compareExtended(absolute(t), functions::powRangeLimit) != Comparison::less) {
        if (t.negative()) return {positiveZero};
        return {positiveInfinity, MathFailure::overflowFailure};
    }
    // The scaling runs with overflow and underflow masked: a power beyond the extended range
    // is an infinity and one below it a denormal or zero, neither reported.
    const Extended power = powerOfTwo(arithmetic, t);
    return {negateResult ? negate(power) : power};
}

Outcome powIsOne(Arithmetic&, Extended, Extended) {
    return {extendedOne};
}

// A zero base, with a finite or an infinite nonzero exponent.
Outcome powOfZero(Arithmetic&, Extended, Extended exponent) {
    if (exponent.negative()) return {positiveInfinity, MathFailure::singularityFailure};
    return {positiveZero};
}

// A finite base raised to ±infinity, or +infinity raised to a nonzero power: the limit is +0 or
// +infinity (an overflow) as the power shrinks or grows, and 1 for the base 1.
Outcome powLimit(Arithmetic& arithmetic, Extended base, Extended exponent) {
    if (base.negative()) return {indefinite, MathFailure::domainFailure};
    const Comparison baseToOne = arithmetic.compareExtended(base, extendedOne);
    if (baseToOne == Comparison::equal) return {extendedOne};
    const bool grows = (baseToOne == Comparison::greater) != exponent.negative();
    if (grows) return {positiveInfinity, MathFailure::overflowFailure};
    return {positiveZero};
}

constexpr auto powDomain = functions::outsideDomain<Extended, Extended>;

// Rows: the base's class; columns: the exponent's (finite, zero, invalid, infinite).
// clang-format off
constexpr functions::FunctionRecord<Extended, Extended> powRecord{
    {
        powOfFinite, powIsOne,  powDomain, powLimit,   // finite base
        powOfZero,   powIsOne,  powDomain, powOfZero,  // zero base
        powDomain,   powDomain, powDomain, powDomain,  // invalid base
        powLimit,    powDomain, powDomain, powLimit,   // infinite base
    },
};
// clang-format on

}  // namespace

Extended pow(Arithmetic& arithmetic, Extended base, Extended exponent) {
    return functions::callFunction(arithmetic, powRecord, base, exponent);
}

}  // namespace numeric

/*
 * Computes the arcsine of x in small steps on extended values, by a real route from -1 to 1 and a
 * complex one beyond. The domain test has to come first, because each route takes the root of a
 * difference that is non-negative only on its own side. Each location is marked before its step,
 * so an error raised inside the step is reported there.
 */
#include "app/arcsine_evaluation.h"

#include "app/program_locations.h"
#include "numeric/functions/functions.h"

namespace app {

using errors::LocationMark;
using numeric::Arithmetic;
using numeric::Comparison;
using numeric::Extended;

namespace {

constexpr double one = 1.0;
constexpr double minusOne = -1.0;
constexpr double oneHalf = 0.5;
constexpr double two = 2.0;
constexpr double zero = 0.0;
constexpr double halfPi = 1.5707963267948966;  // 3FF921FB54442D18h

// A power of the constant exponent; the exponent is evaluated before the base.
Extended power(Arithmetic& arithmetic, Extended base, double exponent) {
    const Extended e = arithmetic.load(exponent);
    return numeric::pow(arithmetic, base, e);
}

bool negative(Arithmetic& arithmetic, Extended x) {
    return arithmetic.compareExtended(x, arithmetic.load(zero)) == Comparison::less;
}

// x + q with q = sqrt(x^2 - 1). For x < -1 the two nearly cancel, so the same value is formed
// as -1 / (q + |x|) instead: the product of the two forms is x^2 - q^2 = 1.
double shiftedValue(Arithmetic& arithmetic, LocationMark& steps, Extended x, Extended q) {
    steps.mark(location::complexStore);
    if (!negative(arithmetic, x)) return arithmetic.store(arithmetic.add(q, x));
    steps.mark(location::complexReflectedSum);
    // For x = -3, q is about 2.828 and -1 / 5.828 gives the same -0.1716 as q + x. At x = -1E10
    // the 1 is lost from x^2 - 1, so q + x would be 0 and leave no logarithm, while the quotient
    // gives -5E-11.
    const Extended sum = arithmetic.add(q, numeric::absolute(x));
    steps.mark(location::complexReflectedStore);
    return arithmetic.store(arithmetic.divide(arithmetic.load(minusOne), sum));
}

}  // namespace

// Both limits are strict, so 1 and -1 count as real; there the root is 0, the quotient is x itself
// and the result +-pi/2.
bool outsideRealDomain(Arithmetic& arithmetic, LocationMark& steps, double x) {
    steps.mark(location::domainTest);
    const bool above =
        arithmetic.compareExtended(arithmetic.load(x), arithmetic.load(one)) == Comparison::greater;
    const bool below = arithmetic.compareExtended(arithmetic.load(x), arithmetic.load(minusOne)) ==
                       Comparison::less;
    return above || below;
}

// For x = 0.5 the steps give 0.25, 0.75, 0.8660, 1.8660, 0.26795 and 0.261799, doubled to
// 0.523599, which is pi/6. Inside the domain the divisor is at least 1.
void evaluateRealArcsine(Arithmetic& arithmetic, LocationMark& steps, ProgramVariables& variables) {
    const Extended x = arithmetic.load(variables.x);
    steps.mark(location::realSquare);
    const Extended s = power(arithmetic, x, two);
    steps.mark(location::realDifference);
    const Extended d = arithmetic.subtract(arithmetic.load(one), s);
    steps.mark(location::realRoot);
    const Extended q = power(arithmetic, d, oneHalf);
    steps.mark(location::realSum);
    const Extended e = arithmetic.add(q, arithmetic.load(one));
    steps.mark(location::realQuotient);
    const Extended u = arithmetic.divide(x, e);
    steps.mark(location::realArctangent);
    const Extended v = numeric::atan(arithmetic, u);
    steps.mark(location::realStore);
    variables.result = arithmetic.store(arithmetic.multiply(v, arithmetic.load(two)));
}

void evaluateComplexArcsine(Arithmetic& arithmetic, LocationMark& steps,
                            ProgramVariables& variables) {
    const Extended x = arithmetic.load(variables.x);
    steps.mark(location::complexSquare);
    const Extended s = power(arithmetic, x, two);
    steps.mark(location::complexDifference);
    const Extended d = arithmetic.add(s, arithmetic.load(minusOne));
    steps.mark(location::complexRoot);
    const Extended q = power(arithmetic, d, oneHalf);
    variables.shiftedValue = shiftedValue(arithmetic, steps, x, q);

    // The logarithm is taken of the rounded double, loaded again, not of the extended value. For x
    // < -1 that double is negative, hence the absolute value: x = -2 gives -0.26795 and a
    // logarithm near -1.317.
    const Extended a = numeric::absolute(arithmetic.load(variables.shiftedValue));
    steps.mark(location::complexLogarithm);
    variables.logMagnitude = arithmetic.store(numeric::log(arithmetic, a));

    steps.mark(location::complexSign);
    variables.realPart = halfPi;
    if (negative(arithmetic, arithmetic.load(variables.x))) {
        variables.realPart = arithmetic.store(numeric::negate(arithmetic.load(variables.realPart)));
    }
}

}  // namespace app

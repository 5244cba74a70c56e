// atan(x) from the arctangent of a quotient (FPATAN, which needs 0 < y <= x): arctan(|x| / 1)
// up to 1, and pi/2 - arctan(1 / |x|) beyond, the quotient formed inside the primitive; the sign
// of x is put back at the end.

#include "numeric/functions/function_call.h"

namespace numeric {

namespace {

using functions::extendedOne;
using functions::halfPi;
using functions::Outcome;

Outcome atanOfFinite(Arithmetic& arithmetic, Extended x) {
    const Extended magnitude = absolute(x);
    const Extended angle =
        arithmetic.compareExtended(magnitude, extendedOne) == Comparison::greater
            ? arithmetic.subtract(halfPi, arithmetic.arctanQuotient(extendedOne, magnitude))
            : arithmetic.arctanQuotient(magnitude, extendedOne);
    return {x.negative() ? negate(angle) : angle};
}

// A zero keeps its sign and a denormal comes back unchanged.
Outcome atanOfZero(Arithmetic&, Extended x) {
    return {x};
}

Outcome atanOfInfinity(Arithmetic&, Extended x) {
    return {x.negative() ? negate(halfPi) : halfPi};
}

// By the class of x: finite, zero, invalid, infinite.
constexpr functions::FunctionRecord<Extended> atanRecord{
    {atanOfFinite, atanOfZero, functions::outsideDomain<Extended>, atanOfInfinity},
};

}  // namespace

Extended atan(Arithmetic& arithmetic, Extended x) {
    return functions::callFunction(arithmetic, atanRecord, x);
}

}  // namespace numeric

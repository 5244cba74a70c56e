// log(x) = ln 2 × log2 x, in one rounded step (FYL2X with the multiplier ln 2), for x > 0.

#include "numeric/functions/function_call.h"

namespace numeric {

namespace {

using functions::Outcome;

Outcome logOfFinite(Arithmetic& arithmetic, Extended x) {
    if (x.negative()) return {indefinite, MathFailure::domainFailure};
    return {arithmetic.yLog2X(functions::ln2, x)};
}

// The pole at zero; a denormal counts as zero.
Outcome logOfZero(Arithmetic&, Extended) {
    return {indefinite, MathFailure::singularityFailure};
}

Outcome logOfInfinity(Arithmetic&, Extended x) {
    if (x.negative()) return {indefinite, MathFailure::domainFailure};
    return {functions::positiveInfinity, MathFailure::overflowFailure};
}

// By the class of x: finite, zero, invalid, infinite.
constexpr functions::FunctionRecord<Extended> logRecord{
    {logOfFinite, logOfZero, functions::outsideDomain<Extended>, logOfInfinity},
};

}  // namespace

Extended log(Arithmetic& arithmetic, Extended x) {
    return functions::callFunction(arithmetic, logRecord, x);
}

}  // namespace numeric

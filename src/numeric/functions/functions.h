#pragma once
// The run-time functions pow, atan and log, written once over the primitives of an arithmetic.
// Each runs in its own control-word frame, classes its operands, takes its special cases from a
// table and raises the run-time error of a failure (5 or 6); a result is never rounded to double.

#include "numeric/arithmetic.h"

namespace numeric {

enum class MathFailure { none, domainFailure, singularityFailure, overflowFailure };

Extended pow(Arithmetic& arithmetic, Extended base, Extended exponent);
Extended atan(Arithmetic& arithmetic, Extended x);
Extended log(Arithmetic& arithmetic, Extended x);

}  // namespace numeric

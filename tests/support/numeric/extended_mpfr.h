#pragma once
// Extended values in and out of MPFR, and the error of a result in units of the last extended
// place, for checking the primitives against correctly rounded references.

#include <mpfr.h>

#include "numeric/extended.h"

namespace testing_support {

// Sets `out` (at least 64 bits of precision) to the value exactly; for finite values only.
void toMpfr(mpfr_t out, numeric::Extended value);

// `exact` rounded once to an extended value, to nearest even, with gradual underflow and
// overflow to infinity.
numeric::Extended roundToExtendedReference(const mpfr_t exact);

// |result - exact| in units of the last place of extended values next to `exact` (the denormal
// spacing below the normal range); infinity when `result` is not finite but `exact` is.
double ulpError(numeric::Extended result, const mpfr_t exact);

}  // namespace testing_support

#pragma once
// The arcsine of the typed number: a real value inside [-1, 1] by the half-angle identity, and a
// complex pair outside it, every step on extended values and rounded to double only where a
// program variable is stored.

#include "errors/program_location.h"
#include "numeric/arithmetic.h"

namespace app {

// The program's variables; all are 0 before the program runs.
struct ProgramVariables {
    double x = 0;
    double result = 0;        // real path
    double shiftedValue = 0;  // complex path: x + sqrt(x^2 - 1)
    double logMagnitude = 0;  // complex path: ln |shiftedValue|
    double realPart = 0;      // complex path: +-pi/2
};

// Each evaluation marks its steps on the location mark as it makes them.

// x > 1 or x < -1; both comparisons are made before the outcomes are combined.
bool outsideRealDomain(numeric::Arithmetic& arithmetic, errors::LocationMark& steps, double x);

// result = 2 * atan(x / (1 + sqrt(1 - x^2))).
void evaluateRealArcsine(numeric::Arithmetic& arithmetic, errors::LocationMark& steps,
                         ProgramVariables& variables);

// shiftedValue, logMagnitude and realPart; the written imaginary part is -logMagnitude.
void evaluateComplexArcsine(numeric::Arithmetic& arithmetic, errors::LocationMark& steps,
                            ProgramVariables& variables);

}  // namespace app

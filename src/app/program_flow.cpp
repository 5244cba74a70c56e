#include "app/program_flow.h"

#include "app/program_locations.h"
#include "app/temporary_console.h"

namespace app {

using runtime::markProgramLocation;
using temporary::LineEnd;
using temporary::writeNumber;
using temporary::writeText;

namespace {

void writeRealResult(const ProgramVariables& variables) {
    writeText("The arcsine(", LineEnd::stay);
    writeNumber(variables.x, LineEnd::stay);
    writeText(")=", LineEnd::stay);
    writeNumber(variables.result, LineEnd::end);
    writeText("", LineEnd::end);
}

void writeComplexResult(numeric::Arithmetic& arithmetic, const ProgramVariables& variables) {
    writeText("The arcsine(", LineEnd::stay);
    writeNumber(variables.x, LineEnd::stay);
    writeText(")=(", LineEnd::stay);
    writeNumber(variables.realPart, LineEnd::stay);
    writeText(",", LineEnd::stay);
    // The imaginary part is the stored logarithm with its sign inverted, rounded for the write.
    writeNumber(arithmetic.store(numeric::negate(arithmetic.load(variables.logMagnitude))),
                LineEnd::stay);
    writeText(")", LineEnd::end);
    writeText("", LineEnd::end);
}

}  // namespace

void runProgramFlow(numeric::Arithmetic& arithmetic, ProgramVariables& variables) {
    markProgramLocation(location::title);
    writeText("Calculate the arcsine(x)", LineEnd::end);
    markProgramLocation(location::input);
    variables.x = temporary::promptedInput("Input x");

    // Nothing of the result line is written before its evaluation has finished.
    if (!outsideRealDomain(arithmetic, variables.x)) {
        evaluateRealArcsine(arithmetic, variables);
        markProgramLocation(location::resultLine);
        writeRealResult(variables);
    } else {
        evaluateComplexArcsine(arithmetic, variables);
        markProgramLocation(location::resultLine);
        writeComplexResult(arithmetic, variables);
    }
    writeText("PRESS ANY KEY TO CONTINUE", LineEnd::end);
    markProgramLocation(location::keyWait);
    while (temporary::keyPoll().empty()) {
    }
}

}  // namespace app

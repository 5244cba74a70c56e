#include "app/program_flow.h"

#include <optional>

#include "app/arcsine_evaluation.h"
#include "app/program_locations.h"
#include "console/input/key_poll.h"
#include "console/input/prompted_input.h"
#include "console/output/print_items.h"
#include "runtime/process.h"

namespace app {

using console::Console;
using console::Separator;
using console::writeNumber;
using console::writeText;

namespace {

void writeRealResult(Console& console, numeric::Arithmetic& arithmetic,
                     const ProgramVariables& variables) {
    writeText(console, "The arcsine(", Separator::stayOnLine);
    writeNumber(console, arithmetic, variables.x, Separator::stayOnLine);
    writeText(console, ")=", Separator::stayOnLine);
    writeNumber(console, arithmetic, variables.result, Separator::endLine);
    // An empty text that ends its line leaves a blank line between the result and the key request.
    writeText(console, "", Separator::endLine);
}

// For x = 2 the pair is about 1.5708 and -1.3170; for x = -2 both signs are reversed, since the
// stored logarithm is itself negative there.
void writeComplexResult(Console& console, numeric::Arithmetic& arithmetic,
                        const ProgramVariables& variables) {
    writeText(console, "The arcsine(", Separator::stayOnLine);
    writeNumber(console, arithmetic, variables.x, Separator::stayOnLine);
    writeText(console, ")=(", Separator::stayOnLine);
    writeNumber(console, arithmetic, variables.realPart, Separator::stayOnLine);
    writeText(console, ",", Separator::stayOnLine);
    // The imaginary part is the stored logarithm with its sign inverted, rounded for the write.
    writeNumber(console, arithmetic,
                arithmetic.store(numeric::negate(arithmetic.load(variables.logMagnitude))),
                Separator::stayOnLine);
    writeText(console, ")", Separator::endLine);
    writeText(console, "", Separator::endLine);
}

void askForX(runtime::RunServices& services, ProgramVariables& variables) {
    console::PromptedInput input(services.console, services.platform, services.redirection,
                                 services.arithmetic);
    // One destination for the one item asked for; the converted number goes straight into the
    // program variable.
    double* const destinations[] = {&variables.x};
    input.ask({.prompt = "Input x"}, destinations);
}

// Polls until a key gives a non-empty text; the key is neither echoed nor kept. The end of a
// redirected input ends the wait as well.
void waitForKey(runtime::RunServices& services) {
    for (;;) {
        const std::optional<console::KeyText> text =
            console::keyPoll(services.platform, services.redirection);
        if (!text || console::compareTexts(*text, "") != 0) return;
    }
}

// Both paths end in the normal end: the flow returns to the run-time control, which runs the
// termination sequence with exit code 0.
void runProgramFlow(runtime::RunServices& services, ProgramVariables& variables) {
    Console& console = services.console;
    numeric::Arithmetic& arithmetic = services.arithmetic;
    errors::LocationMark& steps = services.steps;
    steps.mark(location::title);
    writeText(console, "Calculate the arcsine(x)", Separator::endLine);
    steps.mark(location::input);
    askForX(services, variables);

    // Nothing of the result line is written before its evaluation has finished.
    if (!outsideRealDomain(arithmetic, steps, variables.x)) {
        evaluateRealArcsine(arithmetic, steps, variables);
        steps.mark(location::resultLine);
        writeRealResult(console, arithmetic, variables);
    } else {
        evaluateComplexArcsine(arithmetic, steps, variables);
        steps.mark(location::resultLine);
        writeComplexResult(console, arithmetic, variables);
    }
    writeText(console, "PRESS ANY KEY TO CONTINUE", Separator::endLine);
    steps.mark(location::keyWait);
    waitForKey(services);
}

}  // namespace

void runProgram(platform::Platform& platform) {
    // Declared outside the process body, which holds them by reference, so they must last until
    // runProcess is done; it does not return here.
    ProgramVariables variables;
    runtime::runProcess(platform, [&variables](runtime::RunServices& services) {
        runProgramFlow(services, variables);
    });
}

}  // namespace app

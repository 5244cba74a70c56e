#include "app/program.h"

#include "app/program_flow.h"
#include "app/temporary_console.h"
#include "numeric/select_arithmetic.h"

extern char** environ;

namespace app {

int runProgram() {
    ProgramVariables variables;
    numeric::resetArithmetic();
    numeric::Arithmetic& arithmetic = numeric::selectArithmetic(
        environ,
        [](std::string_view bytes) { temporary::writeText(bytes, temporary::LineEnd::stay); });
    try {
        runProgramFlow(arithmetic, variables);
    } catch (const runtime::RunTimeError& error) {
        numeric::resetArithmetic();
        temporary::writeFatalReport(error);
    }
    return 0;
}

}  // namespace app

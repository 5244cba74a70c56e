/*
 * Keeps the program's variables in its own frame and lends them by reference to the process body.
 */
#include "app/program.h"

#include "app/program_flow.h"
#include "runtime/process.h"

namespace app {

void runProgram(platform::Platform& platform) {
    ProgramVariables variables;
    runtime::runProcess(platform, [&variables](runtime::RunServices& services) {
        runProgramFlow(services, variables);
    });
}

}  // namespace app

#pragma once

namespace app {

// Runs the whole program once and returns the process exit code.
int runProgram();

}  // namespace app

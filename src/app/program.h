#pragma once

#include "platform/platform.h"

namespace app {

// Starts the run time on the platform and runs the program once; the process ends inside.
[[noreturn]] void runProgram(platform::Platform& platform);

}  // namespace app

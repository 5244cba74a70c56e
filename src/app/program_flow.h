#pragma once

#include "platform/platform.h"

namespace app {

// Starts the run time on the platform and runs the program's one pass: title, prompt,
// evaluation, result line, key request, key wait, and the normal end. The process ends inside.
[[noreturn]] void runProgram(platform::Platform& platform);

}  // namespace app

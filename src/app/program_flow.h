#pragma once

#include "app/arcsine_evaluation.h"
#include "runtime/process.h"

namespace app {

// The program's one pass: title, prompt, evaluation, result line, key request, key wait, and
// the normal end.
[[noreturn]] void runProgramFlow(runtime::RunServices& services, ProgramVariables& variables);

}  // namespace app

#pragma once

#include "app/arcsine_evaluation.h"

namespace app {

// The program's one pass: title, prompt, evaluation, result line, key request, key wait.
void runProgramFlow(numeric::Arithmetic& arithmetic, ProgramVariables& variables);

}  // namespace app

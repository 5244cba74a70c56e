#pragma once
// The run-time control of one process: the start-up, the program body once, and the one
// termination sequence that every end goes through (normal end, fatal error, break, start-up
// failure).

#include <functional>

#include "console/output/console.h"
#include "errors/program_location.h"
#include "numeric/arithmetic.h"
#include "platform/platform.h"
#include "platform/redirection_flags.h"
#include "runtime/arithmetic_selection.h"

namespace runtime {

// What the start-up prepared for the program body.
struct RunServices {
    platform::Platform& platform;
    console::Console& console;
    const platform::RedirectionFlags& redirection;
    numeric::Arithmetic& arithmetic;
    // The program marks its steps here; a fatal report names the last mark.
    errors::LocationMark& steps;
};

// The body's return is the normal end; a run-time error it raises is a fatal error, or the
// break.
using ProgramBody = std::function<void(RunServices&)>;

// Never returns: the process ends through the platform with its exit code (0 after the normal
// end, an error and a break; 255 when the selector could install no floating-point
// implementation). The first form chooses among this machine's arithmetics.
[[noreturn]] void runProcess(platform::Platform& platform, const ProgramBody& body);
[[noreturn]] void runProcess(platform::Platform& platform, const ProgramBody& body,
                             ArithmeticSelector& arithmetics);

}  // namespace runtime

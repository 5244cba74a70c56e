#pragma once
// The texts the run time writes when the program cannot go on.

#include <cstdint>
#include <string>

#include "errors/program_location.h"
#include "runtime/report_writer.h"

namespace runtime {

// "SSSS:OOOO": the segment and the offset as upper-case hexadecimal with leading zeros.
std::string formatLocation(errors::ProgramLocation location);

// A line end, the error's message, for a numbered error the module and the failing location,
// and a line end. Start-up errors (9800h and above) get no location part.
void writeFatalReport(ReportWriter& writer, std::uint16_t code, errors::ProgramLocation location);

// The report of a floating-point implementation that could not be installed.
void writeFloatingPointNotLoaded(ReportWriter& writer);

// After an error or a break on the console: "Hit any key to return to system", a short pause
// in which typed keys are discarded, then one key.
void errorWait(ReportWriter& writer, platform::Platform& platform);

}  // namespace runtime

#pragma once
// Temporary stand-ins for the console run time, just enough to run the program end to end:
// texts and numbers written to standard output with CR LF line ends, one typed line read from
// standard input, one byte read for the key wait, and a plain fatal report.

#include <string>
#include <string_view>

#include "runtime/run_time_error.h"

namespace app::temporary {

enum class LineEnd { stay, end };

void writeText(std::string_view text, LineEnd lineEnd);
void writeNumber(double value, LineEnd lineEnd);

// Writes the prompt and "? ", reads one line and converts it; an empty line is 0.
double promptedInput(std::string_view prompt);

// Empty while no key is waiting; at the end of the input the program ends normally.
std::string keyPoll();

void writeFatalReport(const runtime::RunTimeError& error);

}  // namespace app::temporary

#pragma once
// Runs a shell command line as a reader of the documents would type it: in a scratch folder
// where build/arcsine is the program under test and `arcsine` is found on PATH.

#include <string>

namespace testing_support {

struct ShellRun {
    std::string output;  // standard output and standard error, in the order written
    int exitCode = -1;   // -1 when the shell did not exit normally
};

ShellRun runShellCommand(const std::string& command);

}  // namespace testing_support

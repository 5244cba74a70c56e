#pragma once
// Runs build/arcsine as a child process with the given standard input and environment, and
// collects its standard output and exit status.

#include <string>
#include <vector>

namespace testing_support {

struct ProgramRun {
    std::string output;
    std::string errors;  // what it wrote on standard error
    int exitCode = -1;   // -1 when it did not exit normally
    int termSignal = 0;  // the signal that ended it, or 0
};

// Everything read from the descriptor up to its end.
std::string readAll(int fd);

// build/arcsine, or the path in ARCSINE_BINARY.
std::string programPath();

// The helper executable of the tests built from helpers/<name>.cpp.
std::string testHelperPath(const std::string& name);

// The program's path comes from the ARCSINE_BINARY environment variable that the test
// registration sets; the child gets exactly `environment` as its environment. It runs in a
// session of its own, without a controlling terminal, and is ended by SIGALRM when it hangs.
ProgramRun runProgram(const std::string& input, const std::vector<std::string>& environment = {});

// The same with `prepare` run in the child just before the program starts, to change its
// standard streams.
ProgramRun runPreparedProgram(const std::string& input, void (*prepare)());

// The same with standard input left open after the input, and the signal sent once the output
// shows the text.
struct Interrupt {
    std::string waitFor;
    int signal;
};
ProgramRun runInterruptedProgram(const std::string& input, const Interrupt& interrupt);

// The same with standard input opened from a path (a directory makes every read fail).
ProgramRun runProgramOnInputPath(const std::string& path);

}  // namespace testing_support

#pragma once
// Runs a piece of code in a child process whose standard input and output are a fresh
// pseudo-terminal (80 x 25 unless asked otherwise), and gathers every byte it sends to the
// terminal.

#include <termios.h>

#include <functional>
#include <string>
#include <vector>

namespace platform::testing {

struct PtyRun {
    int columns = 80;
    int rows = 25;
    // Environment entries set in the child, "NAME=value".
    std::vector<std::string> environment = {"TERM=xterm", "LANG=C.UTF-8"};
    // The answer to the position query; empty: the terminal does not answer.
    std::string positionReply = "\x1b[5;1R";
    // Called with the output so far after each read; may signal the child.
    std::function<void(int pid, int slave, const std::string& output)> watch;
    // Called with the output so far after each read; what it returns is typed on the terminal.
    std::function<std::string(const std::string& output)> typing;
};

struct PtyResult {
    std::string output;  // what the child sent to the terminal
    std::string report;  // what the child's code returned
    int status = 0;      // as from waitpid
    termios before{};
    termios after{};
};

// body runs in the child; its result reaches the parent through a pipe.
PtyResult runOnPty(const PtyRun& run, const std::function<std::string()>& body);

bool sameModes(const termios& a, const termios& b);

}  // namespace platform::testing

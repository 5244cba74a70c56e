#pragma once
// Runs a piece of code in a child process whose standard input and output are a fresh
// pseudo-terminal (80 x 25 unless asked otherwise), and gathers every byte it sends to the
// terminal.

#include <sys/types.h>
#include <termios.h>

#include <functional>
#include <string>
#include <vector>

namespace platform::testing {

// The test's side of a running child: where to send signals and what to type.
struct PtyControl {
    pid_t pid;     // the process that runs the code
    int slave;     // the terminal, for its modes
    int keyboard;  // bytes written here reach the child as typed keys
    void type(const std::string& keys) const;
    // Closes the terminal's other side, as a terminal emulator that goes away does: the kernel
    // hangs the terminal up. Nothing more is read from it.
    std::function<void()> hangUp;
};

struct PtyRun {
    int columns = 80;
    int rows = 25;
    // Environment entries set in the child, "NAME=value"; a bare "NAME" removes the variable.
    std::vector<std::string> environment = {"TERM=xterm", "LANG=C.UTF-8"};
    // Keys typed before the child starts, so under the terminal's modes as found (its line
    // discipline turns CR into LF, and echoes them).
    std::string typedBeforeStart;
    // The answer to the position query; empty: the terminal does not answer.
    std::string positionReply = "\x1b[5;1R";
    // The code runs as a shell runs a job: in a process group of its own, in the terminal's
    // foreground. Only then does a stop signal stop it: the kernel drops one sent to the
    // process group of a session leader, which has no parent in its session.
    bool asJob = false;
    // The terminal's output is suspended from the start (as by Ctrl-S), so that the child's
    // first write waits until a test resumes it with tcflow(slave, TCOON).
    bool outputHeld = false;
    // Called with the output so far after each read; may signal the child.
    std::function<void(int pid, int slave, const std::string& output)> watch;
    // Called with the output so far after each read; what it returns is typed on the terminal.
    std::function<std::string(const std::string& output)> typing;
    // Called after each read or quiet spell of 20 ms, with the keyboard too.
    std::function<void(const PtyControl& control, const std::string& output)> drive;
};

struct PtyResult {
    std::string output;     // what the child sent to the terminal
    std::string report;     // what the child's code returned
    int status = 0;         // as from waitpid; a job's status is passed on as its own
    bool timedOut = false;  // it did not end within a few seconds and was killed
    termios before{};
    termios after{};
};

// body runs in the child; its result reaches the parent through a pipe.
PtyResult runOnPty(const PtyRun& run, const std::function<std::string()>& body);

bool sameModes(const termios& a, const termios& b);

// The keypad's transmit mode, where the run took it (ESC =), was left again (ESC >).
bool keypadGivenBack(const std::string& output);

}  // namespace platform::testing

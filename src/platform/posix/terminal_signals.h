#pragma once
// The signal handlers that give the terminal back: at the end (SIGTERM, SIGHUP, SIGQUIT, and
// the crash signals), before a stop (SIGTSTP), and take it again after SIGCONT or after a
// stop that did not happen. The end also gives a standard input file back what was read
// ahead of the run (standard_input.h). A terminating signal is raised again with its default
// action, so the exit status tells it. SIGINT is the break (break_signal.h).

#include <csignal>

namespace platform::posix {

// Installed once: a second install, or a remove after the first, does nothing.
void installTerminalSignals();
void removeTerminalSignals();

// Installs the handler and saves the action it replaces. A signal ignored when the program
// started (nohup, a job in the background) stays ignored.
void installSignal(int signalNumber, void (*handler)(int), struct sigaction* saved);
// Gives the terminal back and ends the process by the signal. Async-signal-safe.
void endBySignal(int signalNumber);

}  // namespace platform::posix

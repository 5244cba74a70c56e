#pragma once
// The signal handlers that give the terminal back: at the end (every signal whose default
// action ends the process), before a stop (SIGTSTP, SIGTTIN, SIGTTOU), and take it again after
// SIGCONT or after a stop that did not happen. The end also gives a standard input file back
// what was read ahead of the run (standard_input.h). An ending signal is raised again with its
// default action, so the exit status tells it. SIGINT is the break (break_signal.h); SIGPIPE is
// ignored for the run, so that a write to a pipe whose reader is gone fails instead.

#include <csignal>

namespace platform::posix {

// Installed once: a second install, or a remove after the first, does nothing.
void installTerminalSignals();
void removeTerminalSignals();

// Installs the handler and saves the action it replaces, in one call. A signal ignored when the
// program started (nohup, a job in the background) stays ignored: its action is put back, and
// the result is false. Meanwhile the handler may run: the caller holds the signal blocked
// (SignalsHeld), which the putting back then discards, or undoes what the handler did. The
// handler runs with the ending and stop signals blocked, so that no other one finds the terminal
// half given back.
bool installSignal(int signalNumber, void (*handler)(int), struct sigaction* saved);

// The ending and stop signals, SIGINT among them: blocked while the terminal is given back.
const sigset_t& endingSignalSet();

// Holds the signals of a set blocked while it lives, then gives back the mask found.
class SignalsHeld {
  public:
    explicit SignalsHeld(const sigset_t& held) { sigprocmask(SIG_BLOCK, &held, &found_); }
    ~SignalsHeld() { sigprocmask(SIG_SETMASK, &found_, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

  private:
    sigset_t found_;
};

// Gives the terminal back and ends the process by the signal, with its default action even
// where the signal is ignored. Async-signal-safe.
[[noreturn]] void endBySignal(int signalNumber);

}  // namespace platform::posix

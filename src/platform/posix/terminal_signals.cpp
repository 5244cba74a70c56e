#include "platform/posix/terminal_signals.h"

#include <iterator>

#include "platform/posix/standard_input.h"
#include "platform/posix/terminal.h"

namespace platform::posix {

namespace {

constexpr int endingSignals[] = {SIGTERM, SIGHUP, SIGQUIT, SIGSEGV,
                                 SIGBUS,  SIGFPE, SIGILL,  SIGABRT};
constexpr int stopSignal = SIGTSTP, continueSignal = SIGCONT;

struct sigaction previous[std::size(endingSignals) + 2];

bool installed = false;

// Counts the continues, so that a stop can tell whether it happened.
volatile std::sig_atomic_t continues = 0;

void raiseWithDefaultAction(int signalNumber) {
    struct sigaction defaultAction {};
    defaultAction.sa_handler = SIG_DFL;
    sigemptyset(&defaultAction.sa_mask);
    sigaction(signalNumber, &defaultAction, nullptr);
    sigset_t unblock;
    sigemptyset(&unblock);
    sigaddset(&unblock, signalNumber);
    sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
    raise(signalNumber);
}

void onContinue(int) {
    continues = continues + 1;
    Terminal::resumeFromSignal();
}

// The stop itself is the default action, taken with the terminal given back; the handler is
// put in place again for the next stop once the process continues. The kernel drops the stop
// of a process group without a parent in its session (a program started by setsid): the run
// then goes on at once and takes the terminal again itself.
void onStop(int signalNumber) {
    const std::sig_atomic_t continuesBefore = continues;
    Terminal::restoreFromSignal();
    raiseWithDefaultAction(signalNumber);
    installSignal(stopSignal, onStop, nullptr);
    if (continues == continuesBefore) Terminal::resumeFromSignal();
}

}  // namespace

void installSignal(int signalNumber, void (*handler)(int), struct sigaction* saved) {
    struct sigaction found {};
    sigaction(signalNumber, nullptr, &found);
    if (saved != nullptr) *saved = found;
    if (found.sa_handler == SIG_IGN) return;
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signalNumber, &action, nullptr);
}

void endBySignal(int signalNumber) {
    StandardInput::giveBackFromSignal();
    Terminal::restoreFromSignal();
    raiseWithDefaultAction(signalNumber);
}

void installTerminalSignals() {
    if (installed) return;
    installed = true;
    std::size_t slot = 0;
    for (int signalNumber : endingSignals) {
        installSignal(signalNumber, endBySignal, &previous[slot++]);
    }
    installSignal(stopSignal, onStop, &previous[slot++]);
    installSignal(continueSignal, onContinue, &previous[slot]);
}

void removeTerminalSignals() {
    if (!installed) return;
    installed = false;
    std::size_t slot = 0;
    for (int signalNumber : endingSignals) sigaction(signalNumber, &previous[slot++], nullptr);
    sigaction(stopSignal, &previous[slot++], nullptr);
    sigaction(continueSignal, &previous[slot], nullptr);
}

}  // namespace platform::posix

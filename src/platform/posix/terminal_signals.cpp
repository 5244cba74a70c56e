#include "platform/posix/terminal_signals.h"

#include <csignal>
#include <iterator>

#include "platform/posix/terminal.h"

namespace platform::posix {

namespace {

constexpr int endingSignals[] = {SIGTERM, SIGHUP, SIGQUIT, SIGSEGV,
                                 SIGBUS,  SIGFPE, SIGILL,  SIGABRT};
constexpr int stopSignal = SIGTSTP, continueSignal = SIGCONT, interruptSignal = SIGINT;

struct sigaction previous[std::size(endingSignals) + 3];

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

void install(int signalNumber, void (*handler)(int), struct sigaction* saved) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signalNumber, &action, saved);
}

void onEnd(int signalNumber) {
    Terminal::restoreFromSignal();
    raiseWithDefaultAction(signalNumber);
}

// While break checking is off the keys send no signals, so a SIGINT comes from outside: it is
// the Ctrl-Break key. With break checking on it ends the process like the other signals.
void onInterrupt(int signalNumber) {
    if (!Terminal::breakFromSignal()) onEnd(signalNumber);
}

void onContinue(int) {
    Terminal::resumeFromSignal();
}

// The stop itself is the default action, taken with the terminal given back; the handler is
// put in place again for the next stop once the process continues.
void onStop(int signalNumber) {
    Terminal::restoreFromSignal();
    raiseWithDefaultAction(signalNumber);
    install(stopSignal, onStop, nullptr);
}

}  // namespace

void installTerminalSignals() {
    std::size_t slot = 0;
    for (int signalNumber : endingSignals) install(signalNumber, onEnd, &previous[slot++]);
    install(stopSignal, onStop, &previous[slot++]);
    install(continueSignal, onContinue, &previous[slot++]);
    install(interruptSignal, onInterrupt, &previous[slot]);
}

void removeTerminalSignals() {
    std::size_t slot = 0;
    for (int signalNumber : endingSignals) sigaction(signalNumber, &previous[slot++], nullptr);
    sigaction(stopSignal, &previous[slot++], nullptr);
    sigaction(continueSignal, &previous[slot++], nullptr);
    sigaction(interruptSignal, &previous[slot], nullptr);
}

}  // namespace platform::posix

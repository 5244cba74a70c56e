#include "platform/posix/terminal_signals.h"

#include <unistd.h>

#include <array>

#include "platform/posix/standard_input.h"
#include "platform/posix/terminal.h"

namespace platform::posix {

namespace {

// Every signal whose default action ends the process, but SIGKILL, SIGINT and SIGPIPE (see the
// header); the real-time ones are added at the install, their range being known only then.
constexpr int fixedEndingSignals[] = {
    SIGTERM,   SIGHUP,  SIGQUIT, SIGSEGV, SIGBUS,    SIGFPE,  SIGILL,  SIGABRT, SIGTRAP,
    SIGSYS,    SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef __linux__
    SIGIO,  // SIGPOLL: it ends a process on Linux, and is ignored by default elsewhere
#endif
};
constexpr int stopSignals[] = {SIGTSTP, SIGTTIN, SIGTTOU};
constexpr int continueSignal = SIGCONT;

// The actions replaced, by signal number.
std::array<struct sigaction, NSIG> previous;
sigset_t installedSignals;
bool installed = false;

// Counts the continues, so that a stop can tell whether it happened.
volatile std::sig_atomic_t continues = 0;

template <typename Each>
void forEachEndingSignal(Each each) {
    for (int signalNumber : fixedEndingSignals) each(signalNumber);
#ifdef SIGRTMIN
    for (int signalNumber = SIGRTMIN; signalNumber <= SIGRTMAX; ++signalNumber) each(signalNumber);
#endif
}

sigset_t makeEndingSignalSet() {
    sigset_t set;
    sigemptyset(&set);
    forEachEndingSignal([&set](int signalNumber) { sigaddset(&set, signalNumber); });
    for (int signalNumber : stopSignals) sigaddset(&set, signalNumber);
    sigaddset(&set, SIGINT);
    return set;
}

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
// then goes on at once and takes the terminal again itself. SIGCONT stays unblocked meanwhile,
// so that its handler tells the stop happened.
void onStop(int signalNumber) {
    const std::sig_atomic_t continuesBefore = continues;
    Terminal::restoreFromSignal();
    raiseWithDefaultAction(signalNumber);
    installSignal(signalNumber, onStop, nullptr);
    if (continues == continuesBefore) Terminal::resumeFromSignal();
}

// A signal found ignored has its action back already: the removal leaves it.
void install(int signalNumber, void (*handler)(int)) {
    if (installSignal(signalNumber, handler, &previous[static_cast<std::size_t>(signalNumber)])) {
        sigaddset(&installedSignals, signalNumber);
    }
}

}  // namespace

const sigset_t& endingSignalSet() {
    static const sigset_t set = makeEndingSignalSet();
    return set;
}

bool installSignal(int signalNumber, void (*handler)(int), struct sigaction* saved) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_mask = endingSignalSet();
    action.sa_flags = SA_RESTART;
    struct sigaction found {};
    sigaction(signalNumber, &action, &found);
    if (saved != nullptr) *saved = found;
    if (found.sa_handler != SIG_IGN) return true;
    sigaction(signalNumber, &found, nullptr);
    return false;
}

// Called by a handler or by the run itself (a hang-up found by a read): the other ending
// signals wait until the process ends by this one.
void endBySignal(int signalNumber) {
    sigprocmask(SIG_BLOCK, &endingSignalSet(), nullptr);
    StandardInput::giveBackFromSignal();
    Terminal::restoreFromSignal();
    raiseWithDefaultAction(signalNumber);
    _exit(128 + signalNumber);  // not reached: the default action of an ending signal ends
}

void installTerminalSignals() {
    if (installed) return;
    installed = true;
    sigemptyset(&installedSignals);
    // Held meanwhile, a signal that comes before its handler is in place waits for it, and one
    // found ignored is discarded when its action is put back. SIGCONT is not held: should its
    // handler run here, it finds nothing taken yet to take again.
    const SignalsHeld held(endingSignalSet());
    forEachEndingSignal([](int signalNumber) { install(signalNumber, endBySignal); });
    for (int signalNumber : stopSignals) install(signalNumber, onStop);
    install(continueSignal, onContinue);
}

void removeTerminalSignals() {
    if (!installed) return;
    installed = false;
    for (int signalNumber = 1; signalNumber < NSIG; ++signalNumber) {
        if (sigismember(&installedSignals, signalNumber) == 1) {
            sigaction(signalNumber, &previous[static_cast<std::size_t>(signalNumber)], nullptr);
        }
    }
}

}  // namespace platform::posix

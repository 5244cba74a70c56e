/*
 * Restores the default action of the listed signals before emptying the signal mask, so that one
 * pending among them meets that action when unblocked.
 */
#include "support/child_signals.h"

#include <csignal>
#include <initializer_list>

namespace testing_support {

void defaultSignals() {
    for (int signalNumber : {SIGPIPE, SIGINT, SIGQUIT, SIGHUP, SIGTERM, SIGTSTP, SIGTTIN, SIGTTOU,
                             SIGCONT, SIGWINCH, SIGALRM}) {
        std::signal(signalNumber, SIG_DFL);
    }
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
}

}  // namespace testing_support

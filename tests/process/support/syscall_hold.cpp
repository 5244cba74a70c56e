/*
 * Traces one process with ptrace and keeps it stopped between the calls a test makes here. Each
 * wait resumes it from stop to stop until the wanted system call returns; a failed step clears
 * held_, after which waits give false and the destructor detaches nothing. One thread has to make
 * all these calls, as ptrace takes requests only from the tracer.
 */
#include "support/syscall_hold.h"

#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <csignal>

namespace testing_support {

namespace {

constexpr int syscallStop = SIGTRAP | 0x80;  // with PTRACE_O_TRACESYSGOOD

bool stoppedAgain(pid_t pid, int& status) {
    return waitpid(pid, &status, __WALL) == pid && WIFSTOPPED(status);
}

}  // namespace

// PTRACE_SEIZE alone leaves the process running, so the interrupt and the wait for its stop
// follow.
SyscallHold::SyscallHold(pid_t pid) : pid_(pid) {
    int status = 0;
    held_ = ptrace(PTRACE_SEIZE, pid, nullptr, static_cast<long>(PTRACE_O_TRACESYSGOOD)) == 0 &&
            ptrace(PTRACE_INTERRUPT, pid, nullptr, nullptr) == 0 && stoppedAgain(pid, status);
}

SyscallHold::~SyscallHold() {
    if (held_) ptrace(PTRACE_DETACH, pid_, nullptr, nullptr);
}

bool SyscallHold::untilReadReturns() {
    return untilReturns(
        [](const Call& call) { return call.number == SYS_read && call.result > 0; });
}

bool SyscallHold::untilSignalActionSet(int signal) {
    return untilReturns([signal](const Call& call) {
        return call.number == SYS_rt_sigaction &&
               call.arguments[0] == static_cast<unsigned>(signal) && call.arguments[1] != 0 &&
               call.result == 0;
    });
}

// Between the stops, a signal the process receives is passed on to it; the stops of the hold
// itself (its interrupt, a stop of the group) pass none.
bool SyscallHold::untilReturns(const std::function<bool(const Call&)>& picked) {
    // Entry stops give the number and arguments, exit stops the result, so the call is kept across
    // turns. An exit whose entry was not seen keeps -1, which neither caller picks.
    Call call{};
    int passOn = 0, status = 0;
    while (held_) {
        if (ptrace(PTRACE_SYSCALL, pid_, nullptr, static_cast<long>(passOn)) != 0 ||
            !stoppedAgain(pid_, status)) {
            held_ = false;
            break;
        }
        passOn = 0;
        const int signal = WSTOPSIG(status);
        if (signal != syscallStop) {
            // The high bits hold a ptrace event: SIGINT's own stop is 0x027f, which gives 0 here
            // and passes 2 on.
            if ((status >> 16) == 0) passOn = signal;
            continue;
        }
        __ptrace_syscall_info info{};
        if (ptrace(PTRACE_GET_SYSCALL_INFO, pid_, sizeof info, &info) <= 0) continue;
        if (info.op == PTRACE_SYSCALL_INFO_ENTRY) {
            call.number = static_cast<long>(info.entry.nr);
            for (int i = 0; i < 6; ++i) call.arguments[i] = info.entry.args[i];
        }
        if (info.op == PTRACE_SYSCALL_INFO_EXIT) {
            call.result = info.exit.rval;
            if (picked(call)) return true;
        }
    }
    return false;
}

}  // namespace testing_support

#pragma once
// Holds a process the test started (or a descendant of it) at a point between two system calls
// that no output or wait shows: just after a read has given it bytes, before it acts on them;
// just after a signal's action is set, before the next call. Signals sent meanwhile are taken
// once it is let go.

#include <sys/types.h>

#include <cstdint>
#include <functional>

namespace testing_support {

class SyscallHold {
  public:
    // Stops the process where it is; it stays held until the hold ends.
    explicit SyscallHold(pid_t pid);
    ~SyscallHold();
    SyscallHold(const SyscallHold&) = delete;
    SyscallHold& operator=(const SyscallHold&) = delete;

    // Lets the process run until its next read returns bytes, and holds it there. False when it
    // ended first, or could not be held at all.
    bool untilReadReturns();
    // The same until a call that sets the action of the signal returns.
    bool untilSignalActionSet(int signal);

  private:
    struct Call {
        long number = -1;
        std::uint64_t arguments[6] = {};
        long long result = 0;
    };
    bool untilReturns(const std::function<bool(const Call&)>& picked);

    pid_t pid_;
    bool held_ = false;
};

}  // namespace testing_support

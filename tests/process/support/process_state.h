#pragma once
// What the kernel shows of a process the test started (/proc): whether it sleeps waiting for
// input and how long it would wait, what it has read, whether a signal sent to it is still to be
// taken; and a wait for such a state, so that a test steps on when the program is ready and not
// after a time.

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace testing_support {

// How long the process, asleep in a poll or a read, waits for input: milliseconds, or -1 without
// limit. Nothing while it runs, or sleeps in anything else.
std::optional<long> inputWaitLimit(pid_t pid);

// Asleep waiting for input without limit: the program waits for a key.
bool waitsForInputWithoutLimit(pid_t pid);

// Asleep in a write: its output cannot go on (a terminal whose output is suspended).
bool waitsToWrite(pid_t pid);

// Stopped by a stop signal.
bool stopped(pid_t pid);

// Sent to the process and not yet taken by it.
bool signalPending(pid_t pid, int signal);

// The bytes the process has read so far, from any file.
long bytesRead(pid_t pid);

// A child of the process (the program a shell runs); 0 when it has none.
pid_t childOf(pid_t parent);

// Checks the condition until it holds: false when it did not within the limit, by default one
// that no loaded machine reaches, so that a program that hangs fails the test instead of
// blocking the suite.
bool waitUntil(const std::function<bool()>& condition,
               std::chrono::seconds limit = std::chrono::seconds(60));

// What a shell command writes on its standard output.
std::string commandOutput(const std::string& command);

}  // namespace testing_support

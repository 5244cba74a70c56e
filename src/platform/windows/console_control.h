#pragma once
// The console's control events. Ctrl-Break, and Ctrl-C while the console takes it as a signal,
// are the break: while break checking is off they mark a break pending and set an event that
// the waits for input watch; while it is on they end the process, with the console given
// back. Closing the console window, log-off and shut-down always end the process that way.
// The events come on a thread of their own: the giving back there is serialized with the main
// thread's calls on what it gives back, each made under a ConsoleCallGuard, and it keeps the
// guard's lock until the process ends, so that no later call of the main thread undoes it.

#include <windows.h>

namespace platform::windows {

// What a control event gives back before the event ends the process.
class GiveBack {
  public:
    virtual void giveBack() = 0;

  protected:
    ~GiveBack() = default;
};

// The target stays in use until removeControlHandler returns.
void installControlHandler(GiveBack& target);
void removeControlHandler();

// Held over a call of the main thread on what the end gives back: the console's modes, its
// cursor and cells, a redirected file's pointer. A thread may take it again while it holds it.
class ConsoleCallGuard {
  public:
    ConsoleCallGuard();
    ~ConsoleCallGuard();
    ConsoleCallGuard(const ConsoleCallGuard&) = delete;
    ConsoleCallGuard& operator=(const ConsoleCallGuard&) = delete;
};

void setBreakFromEvents(bool on);
// Marks a break pending, as a break key does while break checking is off.
void markBreakPending();
// Takes the pending break, if there is one.
bool takeBreak();
// Waits at most that long for the handle to be signalled or for a break: WAIT_OBJECT_0 for the
// handle, WAIT_OBJECT_0 + 1 for the break, else WAIT_TIMEOUT or WAIT_FAILED.
DWORD waitForHandleOrBreak(HANDLE handle, DWORD milliseconds);

}  // namespace platform::windows

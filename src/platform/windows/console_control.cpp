#include "platform/windows/console_control.h"

#include <atomic>

namespace platform::windows {

namespace {

// Never deleted: the event's thread may hold it while the process ends.
CRITICAL_SECTION& consoleCalls() {
    struct Section {
        Section() { InitializeCriticalSection(&section); }
        CRITICAL_SECTION section;
    };
    static Section calls;
    return calls.section;
}

// Set while break checking is off and a break came; signalled with it. Without the event
// (its creation failed) the waits watch their handle alone, and a break is taken at the next
// read.
HANDLE pendingEvent() {
    static const HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    return event;
}

std::atomic<bool> breakPending{false}, breakFromEvents{false};
// Read and changed only under the lock of the console calls.
GiveBack* giveBackTarget = nullptr;

// FALSE passes the event on to the default handler, which ends the process.
BOOL WINAPI onControlEvent(DWORD event) {
    const bool breakKey = event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT;
    if (breakKey && breakFromEvents) {
        markBreakPending();
        return TRUE;
    }
    // Taken for good: the main thread waits at its next console call until the process ends.
    EnterCriticalSection(&consoleCalls());
    if (giveBackTarget != nullptr) giveBackTarget->giveBack();
    return FALSE;
}

}  // namespace

ConsoleCallGuard::ConsoleCallGuard() {
    EnterCriticalSection(&consoleCalls());
}

ConsoleCallGuard::~ConsoleCallGuard() {
    LeaveCriticalSection(&consoleCalls());
}

void installControlHandler(GiveBack& target) {
    pendingEvent();
    {
        const ConsoleCallGuard guard;
        giveBackTarget = &target;
    }
    SetConsoleCtrlHandler(onControlEvent, TRUE);
}

// An event whose handler has begun holds the lock until the end: the target is not left while
// it is in use.
void removeControlHandler() {
    SetConsoleCtrlHandler(onControlEvent, FALSE);
    const ConsoleCallGuard guard;
    giveBackTarget = nullptr;
}

void setBreakFromEvents(bool on) {
    breakFromEvents = on;
}

void markBreakPending() {
    breakPending = true;
    if (pendingEvent() != nullptr) SetEvent(pendingEvent());
}

// The event is reset before the flag is taken: a break that comes between leaves both set.
bool takeBreak() {
    if (!breakPending) return false;
    if (pendingEvent() != nullptr) ResetEvent(pendingEvent());
    return breakPending.exchange(false);
}

DWORD waitForHandleOrBreak(HANDLE handle, DWORD milliseconds) {
    const HANDLE handles[2] = {handle, pendingEvent()};
    return WaitForMultipleObjects(handles[1] != nullptr ? 2 : 1, handles, FALSE, milliseconds);
}

}  // namespace platform::windows

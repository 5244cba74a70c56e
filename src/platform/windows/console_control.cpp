#include "platform/windows/console_control.h"

#include <atomic>

namespace platform::windows {

namespace {

std::atomic<bool> breakPending{false}, breakFromEvents{false};
HANDLE pendingEvent = nullptr;
void (*giveBackConsole)(void*) = nullptr;
void* giveBackContext = nullptr;

// FALSE passes the event on to the default handler, which ends the process.
BOOL WINAPI onControlEvent(DWORD event) {
    const bool breakKey = event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT;
    if (breakKey && breakFromEvents) {
        breakPending = true;
        SetEvent(pendingEvent);
        return TRUE;
    }
    if (giveBackConsole != nullptr) giveBackConsole(giveBackContext);
    return FALSE;
}

}  // namespace

void installControlHandler(void (*giveBack)(void*), void* context) {
    if (pendingEvent == nullptr) pendingEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    giveBackConsole = giveBack;
    giveBackContext = context;
    SetConsoleCtrlHandler(onControlEvent, TRUE);
}

void removeControlHandler() {
    SetConsoleCtrlHandler(onControlEvent, FALSE);
    giveBackConsole = nullptr;
}

void setBreakFromEvents(bool on) {
    breakFromEvents = on;
}

// The event is reset before the flag is taken: a break that comes between leaves both set.
bool takeBreak() {
    if (!breakPending) return false;
    ResetEvent(pendingEvent);
    return breakPending.exchange(false);
}

HANDLE breakEvent() {
    return pendingEvent;
}

}  // namespace platform::windows

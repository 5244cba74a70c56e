#pragma once
// The console's control events. Ctrl-Break, and Ctrl-C while the console takes it as a signal,
// are the break: while break checking is off they mark a break pending and set an event that
// the waits for input watch; while it is on they end the process, with the console given
// back. Closing the console window, log-off and shut-down always end the process that way.
// The events come on a thread of their own.

#include <windows.h>

namespace platform::windows {

// giveBack(context) gives the console back before an event ends the process.
void installControlHandler(void (*giveBack)(void*), void* context);
void removeControlHandler();

void setBreakFromEvents(bool on);
// Takes the pending break, if there is one.
bool takeBreak();
// Signalled while a break is pending.
HANDLE breakEvent();

}  // namespace platform::windows

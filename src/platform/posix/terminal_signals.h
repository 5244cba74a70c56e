#pragma once
// The signal handlers that give the terminal back: at the end (SIGTERM, SIGHUP, SIGQUIT,
// SIGINT, and the crash signals), before a stop (SIGTSTP), and take it again after SIGCONT.
// A terminating signal is raised again with its default action, so the exit status tells it.

namespace platform::posix {

void installTerminalSignals();
void removeTerminalSignals();

}  // namespace platform::posix

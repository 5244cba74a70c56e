#pragma once
// SIGINT, the break. From the start of the run until break checking is switched on again at
// its end, a SIGINT comes from outside, or from the keys of a terminal whose keyboard is not
// read (the keys that are read send no signals): it marks a break pending and wakes the wait
// for input through a pipe. The terminal's keyboard takes it as the Ctrl-Break record; a
// redirected standard input, which no key record can reach, as a read the break interrupted.
// One sent during the start-up waits so for the next read. Once break checking is switched on,
// a SIGINT ends the process like the other ending signals, with the terminal given back.

namespace platform::posix {

// Installed for the whole run, with or without a terminal; a SIGINT ignored at start stays
// ignored.
void installBreakSignal();
void removeBreakSignal();

void setBreakFromSignal(bool on);

// Takes the pending break, if there is one.
bool takeBreak();
// Readable while a break is pending, for a wait; made at the first call. -1 when there is no
// pipe.
int breakWakeFd();

}  // namespace platform::posix

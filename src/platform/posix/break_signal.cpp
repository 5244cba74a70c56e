/*
 * Turns SIGINT into a pending flag and a byte in a pipe, so that a wait on the pipe wakes up;
 * while breakFromSignal is 0 the signal goes to endBySignal instead. Normal code collects the flag
 * with takeBreak.
 */
#include "platform/posix/break_signal.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/posix/descriptors.h"
#include "platform/posix/terminal_signals.h"

namespace platform::posix {

namespace {

int wakeRead = -1, wakeWrite = -1;
volatile std::sig_atomic_t breakPending = 0, breakFromSignal = 0;
struct sigaction previous {};
bool installed = false;

void onInterrupt(int signalNumber) {
    if (breakFromSignal == 0) endBySignal(signalNumber);
    // The write may change errno under the code that was interrupted.
    const int savedErrno = errno;
    breakPending = 1;
    if (wakeWrite >= 0) {
        // When the pipe is full this non-blocking write fails, which loses nothing: the bytes
        // already there keep it readable.
        [[maybe_unused]] ssize_t written = ::write(wakeWrite, "", 1);
    }
    errno = savedErrno;
}

void drainWakePipe() {
    char bytes[16];
    while (wakeRead >= 0 && ::read(wakeRead, bytes, sizeof bytes) > 0) {
    }
}

}  // namespace

void installBreakSignal() {
    if (installed) return;
    int pipeEnds[2];
    if (openFlaggedPipe(pipeEnds)) {
        wakeRead = pipeEnds[0];
        wakeWrite = pipeEnds[1];
    }
    breakPending = 0;
    installed = true;
    installSignal(SIGINT, onInterrupt, &previous);
}

void removeBreakSignal() {
    if (!installed) return;
    sigaction(SIGINT, &previous, nullptr);
    installed = false;
    const int readEnd = wakeRead, writeEnd = wakeWrite;
    wakeRead = wakeWrite = -1;
    if (readEnd >= 0) close(readEnd);
    if (writeEnd >= 0) close(writeEnd);
}

void setBreakFromSignal(bool on) {
    breakFromSignal = on ? 1 : 0;
}

bool takeBreak() {
    if (breakPending == 0) return false;
    // Cleared before the drain, so that a SIGINT arriving meanwhile leaves the flag set for the
    // next call.
    breakPending = 0;
    drainWakePipe();
    return true;
}

int breakWakeFd() {
    return wakeRead;
}

}  // namespace platform::posix

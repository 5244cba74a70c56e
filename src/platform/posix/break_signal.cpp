#include "platform/posix/break_signal.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>

#include "platform/posix/descriptors.h"
#include "platform/posix/terminal_signals.h"

namespace platform::posix {

namespace {

// The wake pipe is made by the first wait that needs it, not at the start: a run whose reads
// never wait (a redirected input that is all there) makes none. The handler may run at any
// point of the making; it writes only once the write end is published.
int wakeRead = -1;
std::atomic<int> wakeWrite{-1};
static_assert(std::atomic<int>::is_always_lock_free);
volatile std::sig_atomic_t breakPending = 0, breakFromSignal = 0;
struct sigaction previous {};
bool installed = false, wakePipeTried = false;

void onInterrupt(int signalNumber) {
    if (breakFromSignal == 0) endBySignal(signalNumber);
    const int savedErrno = errno;
    breakPending = 1;
    const int writeEnd = wakeWrite.load();
    if (writeEnd >= 0) {
        [[maybe_unused]] ssize_t written = ::write(writeEnd, "", 1);
    }
    errno = savedErrno;
}

// A break marked before the pipe was there is written into it at once, so that the wait that
// asked for it sees the break.
void makeWakePipe() {
    wakePipeTried = true;
    int pipeEnds[2];
    if (!openFlaggedPipe(pipeEnds)) return;
    wakeRead = pipeEnds[0];
    wakeWrite.store(pipeEnds[1]);
    if (breakPending != 0) {
        [[maybe_unused]] ssize_t written = ::write(pipeEnds[1], "", 1);
    }
}

void drainWakePipe() {
    char bytes[16];
    while (wakeRead >= 0 && ::read(wakeRead, bytes, sizeof bytes) > 0) {
    }
}

}  // namespace

// A SIGINT ignored at the start stays ignored: one that came while the handler was in place
// only marked a break, which is taken back.
void installBreakSignal() {
    if (installed) return;
    breakPending = 0;
    breakFromSignal = 1;
    installed = true;
    if (!installSignal(SIGINT, onInterrupt, &previous)) breakPending = 0;
}

void removeBreakSignal() {
    if (!installed) return;
    sigaction(SIGINT, &previous, nullptr);
    installed = false;
    const int readEnd = wakeRead, writeEnd = wakeWrite.exchange(-1);
    wakeRead = -1;
    wakePipeTried = false;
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
    if (installed && !wakePipeTried) makeWakePipe();
    return wakeRead;
}

}  // namespace platform::posix

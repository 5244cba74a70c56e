#include "platform/windows/byte_reader_thread.h"

#include "platform/windows/console_control.h"

namespace platform::windows {

namespace {

// About a hundred microseconds: far longer than a byte's read and its use by the dialogue,
// far shorter than a person's typing. A yield now and then lets the other thread run where the
// two share a processor.
constexpr int spinRounds = 4096, roundsPerYield = 64;

bool spinFor(const std::atomic<bool>& flag) {
    for (int round = 1; round <= spinRounds; ++round) {
        if (flag.load()) return true;
        if (round % roundsPerYield == 0) {
            SwitchToThread();
        } else {
            YieldProcessor();
        }
    }
    return false;
}

// The sleeper's flag is set before the flag waited for is looked at again, and the other side
// sets its flag before it looks at the sleeper's: one of the two sees the other.
void sleepUntil(const std::atomic<bool>& flag, std::atomic<bool>& sleeps, HANDLE event) {
    if (spinFor(flag)) return;
    while (!flag.load()) {
        sleeps.store(true);
        if (!flag.load()) WaitForSingleObject(event, INFINITE);
        sleeps.store(false);
    }
}

void wake(const std::atomic<bool>& sleeps, HANDLE event) {
    if (sleeps.load()) SetEvent(event);
}

}  // namespace

ByteRead readOneByte(HANDLE input) {
    ByteRead read;
    if (!ReadFile(input, &read.byte, 1, &read.count, nullptr)) read.error = GetLastError();
    return read;
}

DWORD WINAPI ByteReaderThread::run(void* self) {
    auto* thread = static_cast<ByteReaderThread*>(self);
    for (;;) {
        sleepUntil(thread->asked_, thread->readerSleeps_, thread->askedEvent_.get());
        thread->asked_.store(false);
        if (thread->stopping_.load()) return 0;
        thread->read_ = readOneByte(thread->input_);
        thread->done_.store(true);
        wake(thread->callerSleeps_, thread->doneEvent_.get());
    }
}

// The error of a start that failed; the next read tries again.
DWORD ByteReaderThread::start() {
    if (thread_) return ERROR_SUCCESS;
    OwnedHandle asked(CreateEventW(nullptr, FALSE, FALSE, nullptr));
    if (!asked) return GetLastError();
    OwnedHandle done(CreateEventW(nullptr, FALSE, FALSE, nullptr));
    if (!done) return GetLastError();
    askedEvent_ = std::move(asked);
    doneEvent_ = std::move(done);
    thread_ = OwnedHandle(CreateThread(nullptr, 64 * 1024, run, this, 0, nullptr));
    return thread_ ? ERROR_SUCCESS : GetLastError();
}

// The thread is asked to stop; a read it has begun, or begins before it looks, is cancelled
// until the thread has ended.
ByteReaderThread::~ByteReaderThread() {
    if (!thread_) return;
    constexpr DWORD cancelAgainAfter = 10;
    stopping_.store(true);
    asked_.store(true);
    SetEvent(askedEvent_.get());
    while (WaitForSingleObject(thread_.get(), cancelAgainAfter) == WAIT_TIMEOUT) {
        CancelSynchronousIo(thread_.get());
    }
}

std::optional<ByteRead> ByteReaderThread::next(const std::function<void()>& beforeSleep) {
    if (const DWORD error = start(); error != ERROR_SUCCESS) return ByteRead{0, 0, error};
    if (!pending_) {
        done_.store(false);
        asked_.store(true);
        wake(readerSleeps_, askedEvent_.get());
        pending_ = true;
    }
    if (!spinFor(done_)) {
        beforeSleep();
        while (!done_.load()) {
            callerSleeps_.store(true);
            const DWORD woken =
                done_.load() ? WAIT_OBJECT_0 : waitForHandleOrBreak(doneEvent_.get(), INFINITE);
            callerSleeps_.store(false);
            if (woken != WAIT_OBJECT_0 && !done_.load()) return std::nullopt;
        }
    }
    pending_ = false;
    return read_;
}

}  // namespace platform::windows

#pragma once
// One byte at a time read from a handle on a thread of its own, so that the wait for a byte can
// end at a break (console_control.h). The two threads hand the byte over through memory: each
// spins a short while before it sleeps on its event, which the other sets only for a sleeper,
// so that while the bytes are there at once a byte costs no system call between the threads.
// The thread is started at the first read and ended with its owner, its read cancelled.

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/windows/owned_handle.h"

namespace platform::windows {

// One ReadFile of a byte: the count read, 0 or 1, and the error of a read that failed.
struct ByteRead {
    std::uint8_t byte = 0;
    DWORD count = 0;
    DWORD error = ERROR_SUCCESS;
};

ByteRead readOneByte(HANDLE input);

class ByteReaderThread {
  public:
    explicit ByteReaderThread(HANDLE input) : input_(input) {}
    ~ByteReaderThread();
    ByteReaderThread(const ByteReaderThread&) = delete;
    ByteReaderThread& operator=(const ByteReaderThread&) = delete;

    // The next byte's read, asked for unless it is already; beforeSleep runs before the wait
    // for it sleeps. Nothing when the break came first: the read goes on, and the next call
    // takes its byte. A thread that cannot be started is a read that fails.
    std::optional<ByteRead> next(const std::function<void()>& beforeSleep);
    // A read was asked for and not taken.
    bool pending() const { return pending_; }

  private:
    static DWORD WINAPI run(void* self);
    DWORD start();

    HANDLE input_;
    OwnedHandle askedEvent_, doneEvent_;  // auto-reset, set only for a sleeper
    OwnedHandle thread_;
    std::atomic<bool> asked_{false}, done_{false}, stopping_{false};
    std::atomic<bool> readerSleeps_{false}, callerSleeps_{false};
    bool pending_ = false;
    ByteRead read_;  // written by the reader before done_, read by the caller after it
};

}  // namespace platform::windows

#pragma once
// A redirected standard input read one byte at a time, as the dialogue uses it: never a byte
// more is taken from a pipe. The read itself is made on a thread of its own, so that the wait
// for the byte also ends at a break (console_control.h), which no key record can carry here.

#include <windows.h>

#include <cstdint>
#include <optional>

namespace platform::windows {

class RedirectedInput {
  public:
    explicit RedirectedInput(HANDLE input) : input_(input) {}
    RedirectedInput(const RedirectedInput&) = delete;
    RedirectedInput& operator=(const RedirectedInput&) = delete;

    struct Result {
        std::optional<std::uint8_t> byte;  // nothing at the end of the input
        int errorNumber = 0;               // the failure as errno counts it; EINTR for a break
    };
    // A break that came before the byte is reported first. A read the break interrupted goes
    // on: the next call takes its byte.
    Result read();

  private:
    static DWORD WINAPI reader(void* self);
    bool start();

    HANDLE input_;
    HANDLE wanted_ = nullptr;  // auto-reset: a byte is asked for
    HANDLE done_ = nullptr;    // auto-reset: the read asked for has ended
    bool reading_ = false;     // a read was asked for and has not been taken
    std::uint8_t byte_ = 0;
    DWORD count_ = 0;
    DWORD error_ = 0;
};

// A system error code as the errno of the same failure.
int errnoFor(DWORD error);

}  // namespace platform::windows

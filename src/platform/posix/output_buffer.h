#pragma once
// Bytes for one file descriptor, gathered so that a run of output takes few system calls.
// The buffer is a fixed array whose committed length always ends after a whole unit (a glyph
// or a control sequence), so that a signal handler can write out what is complete.

#include <csignal>
#include <cstddef>
#include <string_view>

namespace platform::posix {

class OutputBuffer {
  public:
    explicit OutputBuffer(int fd) : fd_(fd) {}
    OutputBuffer(const OutputBuffer&) = delete;
    OutputBuffer& operator=(const OutputBuffer&) = delete;

    int fd() const { return fd_; }
    // Appends one unit; a full buffer is written out first.
    void append(std::string_view unit);
    void flush();
    // The signal path: writes the complete units not yet written, unless a write was cut
    // short by the signal. Async-signal-safe.
    void flushFromSignal();

  private:
    static constexpr std::size_t capacity = 16384;
    void writeOut(std::size_t end);

    int fd_;
    char data_[capacity];
    volatile std::sig_atomic_t length_ = 0;
    volatile std::sig_atomic_t writing_ = 0;
};

// Writes all bytes, going on after interruptions; gives up on an error. Async-signal-safe.
void writeAll(int fd, const char* bytes, std::size_t count);

}  // namespace platform::posix

#pragma once
// Bytes for one sink (byte_sink.h), gathered so that a run of output takes few writes.
// The buffer is a fixed array whose committed length always ends after a whole unit (a glyph
// or a control sequence), so that a signal handler can write out what is complete. The
// handler only moves the mark of what it sent, never the length that an append in progress
// has read: nothing is sent twice, whenever the signal comes.

#include <csignal>
#include <cstddef>
#include <string_view>

#include "platform/terminal/byte_sink.h"

namespace platform::terminal {

class OutputBuffer {
  public:
    explicit OutputBuffer(ByteSink& sink) : sink_(sink) {}
    OutputBuffer(const OutputBuffer&) = delete;
    OutputBuffer& operator=(const OutputBuffer&) = delete;

    // Appends one unit; a full buffer is written out first.
    void append(std::string_view unit);
    void flush();
    // The signal path: writes the complete units not yet written, unless a write was cut
    // short by the signal. Async-signal-safe.
    void flushFromSignal();

  private:
    static constexpr std::size_t capacity = 16384;
    ByteSink& sink_;
    char data_[capacity];
    volatile std::sig_atomic_t length_ = 0;  // moved by the run only
    volatile std::sig_atomic_t sent_ = 0;    // the bytes before it are written
    volatile std::sig_atomic_t writing_ = 0;
};

}  // namespace platform::terminal

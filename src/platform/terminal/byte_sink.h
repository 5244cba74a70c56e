#pragma once
// Where a terminal's bytes go: each platform gives its own (a file descriptor, a web page's
// terminal), so that the terminal logic is free of any transport.

#include <cstddef>

namespace platform::terminal {

class ByteSink {
  public:
    virtual ~ByteSink() = default;
    // Writes all the bytes, or gives up on an error of the transport: the output is lost, as
    // on a full disk, and the run goes on. Async-signal-safe where the platform has signals:
    // the signal path writes through it too.
    virtual void write(const char* bytes, std::size_t count) = 0;
};

}  // namespace platform::terminal

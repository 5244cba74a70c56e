#pragma once
// A terminal's bytes written to a file descriptor.

#include <csignal>
#include <cstddef>

#include "platform/terminal/byte_sink.h"

namespace platform::posix {

class DescriptorSink final : public terminal::ByteSink {
  public:
    explicit DescriptorSink(int fd) : fd_(fd) {}
    // Goes on after interruptions; gives up on an error, which it remembers. Once a reader has
    // gone away (EPIPE) nothing more is written. Async-signal-safe.
    void write(const char* bytes, std::size_t count) override;
    // The error of the first write that failed; 0 when none did.
    int failure() const { return failure_; }

  private:
    int fd_;
    volatile std::sig_atomic_t failure_ = 0;
};

}  // namespace platform::posix

#pragma once
// A terminal's bytes written to a file descriptor.

#include <cstddef>

#include "platform/terminal/byte_sink.h"

namespace platform::posix {

class DescriptorSink final : public terminal::ByteSink {
  public:
    explicit DescriptorSink(int fd) : fd_(fd) {}
    // Goes on after interruptions; gives up on an error. Async-signal-safe.
    void write(const char* bytes, std::size_t count) override;

  private:
    int fd_;
};

}  // namespace platform::posix

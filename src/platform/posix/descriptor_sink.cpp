#include "platform/posix/descriptor_sink.h"

#include <unistd.h>

#include <cerrno>

namespace platform::posix {

void DescriptorSink::write(const char* bytes, std::size_t count) {
    if (failure_ == EPIPE) return;
    while (count > 0) {
        ssize_t written = ::write(fd_, bytes, count);
        if (written < 0) {
            if (errno == EINTR) continue;
            if (failure_ == 0) failure_ = errno;
            return;  // the output is lost, as on a full disk; the run goes on
        }
        bytes += written;
        count -= static_cast<std::size_t>(written);
    }
}

}  // namespace platform::posix

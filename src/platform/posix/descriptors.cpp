#include "platform/posix/descriptors.h"

#include <fcntl.h>
#include <unistd.h>

namespace platform::posix {

int aboveStandardStreams(int fd) {
    if (fd < 0 || fd > 2) return fd;
    const int above = fcntl(fd, F_DUPFD_CLOEXEC, 3);
    close(fd);
    return above;
}

}  // namespace platform::posix

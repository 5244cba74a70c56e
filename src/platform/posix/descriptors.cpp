#include "platform/posix/descriptors.h"

#include <fcntl.h>
#include <unistd.h>

namespace platform::posix {

namespace {

#ifdef ARCSINE_HAVE_PIPE2
bool openPipe(int (&ends)[2]) {
    return pipe2(ends, O_NONBLOCK | O_CLOEXEC) == 0;
}
#else
// Where pipe2 is missing (macOS), the flags follow the pipe. The run is one thread that starts
// no other program, so nothing can inherit an end before its flags are set.
bool setFlags(int fd) {
    const int status = fcntl(fd, F_GETFL);
    return status >= 0 && fcntl(fd, F_SETFL, status | O_NONBLOCK) == 0 &&
           fcntl(fd, F_SETFD, FD_CLOEXEC) == 0;
}

bool openPipe(int (&ends)[2]) {
    if (pipe(ends) != 0) return false;
    if (setFlags(ends[0]) && setFlags(ends[1])) return true;
    close(ends[0]);
    close(ends[1]);
    return false;
}
#endif

}  // namespace

int aboveStandardStreams(int fd) {
    if (fd < 0 || fd > 2) return fd;
    const int above = fcntl(fd, F_DUPFD_CLOEXEC, 3);
    close(fd);
    return above;
}

bool openFlaggedPipe(int (&ends)[2]) {
    if (!openPipe(ends)) return false;
    ends[0] = aboveStandardStreams(ends[0]);
    ends[1] = aboveStandardStreams(ends[1]);
    if (ends[0] >= 0 && ends[1] >= 0) return true;
    for (int end : ends) {
        if (end >= 0) close(end);
    }
    return false;
}

}  // namespace platform::posix

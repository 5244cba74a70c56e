// The wake-up pipe of the break: what a signal handler and a wait rely on, made with pipe2 or
// with the fallback beside it, whichever the build found.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>

#include "platform/posix/descriptors.h"

namespace platform::posix {
namespace {

// Closes standard input for the life of the object, as a program started with it closed.
class ClosedStandardInput {
  public:
    ClosedStandardInput() : saved_(dup(0)) { close(0); }
    ~ClosedStandardInput() {
        dup2(saved_, 0);
        close(saved_);
    }
    ClosedStandardInput(const ClosedStandardInput&) = delete;
    ClosedStandardInput& operator=(const ClosedStandardInput&) = delete;

  private:
    int saved_;
};

void expectFlaggedEnd(int fd) {
    SCOPED_TRACE(fd);
    EXPECT_GT(fd, 2);
    EXPECT_NE(fcntl(fd, F_GETFL) & O_NONBLOCK, 0);
    EXPECT_NE(fcntl(fd, F_GETFD) & FD_CLOEXEC, 0);
}

TEST(FlaggedPipe, BothEndsAreNonBlockingCloseOnExecAndAboveTheStandardStreams) {
    int ends[2];
    {
        const ClosedStandardInput closed;
        ASSERT_TRUE(openFlaggedPipe(ends));
    }
    expectFlaggedEnd(ends[0]);
    expectFlaggedEnd(ends[1]);
    char byte = 0;
    EXPECT_EQ(read(ends[0], &byte, 1), -1);  // an empty pipe does not block the wait
    EXPECT_EQ(errno, EAGAIN);
    ASSERT_EQ(write(ends[1], "x", 1), 1);
    EXPECT_EQ(read(ends[0], &byte, 1), 1);
    EXPECT_EQ(byte, 'x');
    close(ends[0]);
    close(ends[1]);
}

}  // namespace
}  // namespace platform::posix

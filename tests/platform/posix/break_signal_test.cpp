// The break's wake pipe, made by the first wait that asks for it: a break that came before
// wakes that wait at once, and one that comes after wakes it as well.
#include "platform/posix/break_signal.h"

#include <gtest/gtest.h>
#include <poll.h>

#include <csignal>

namespace platform::posix {
namespace {

// The break installed for the test's life, as the run installs it.
class InstalledBreak {
  public:
    InstalledBreak() { installBreakSignal(); }
    ~InstalledBreak() { removeBreakSignal(); }
    InstalledBreak(const InstalledBreak&) = delete;
    InstalledBreak& operator=(const InstalledBreak&) = delete;
};

bool readable(int fd) {
    pollfd wait{fd, POLLIN, 0};
    return poll(&wait, 1, 0) == 1;
}

TEST(BreakSignal, ABreakBeforeThePipeIsMadeWakesTheFirstWait) {
    InstalledBreak installed;
    std::raise(SIGINT);
    const int wake = breakWakeFd();
    ASSERT_GE(wake, 0);
    EXPECT_TRUE(readable(wake));
    EXPECT_TRUE(takeBreak());
    EXPECT_FALSE(readable(wake));
}

TEST(BreakSignal, ABreakAfterThePipeIsMadeWakesTheWait) {
    InstalledBreak installed;
    const int wake = breakWakeFd();
    ASSERT_GE(wake, 0);
    EXPECT_FALSE(readable(wake));
    std::raise(SIGINT);
    EXPECT_TRUE(readable(wake));
    EXPECT_TRUE(takeBreak());
    EXPECT_FALSE(takeBreak());
}

}  // namespace
}  // namespace platform::posix

#include "platform/posix/window_size.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>

namespace platform::posix {

ScreenSize windowSize(int fd) {
    winsize window{};
    ScreenSize size;
    if (ioctl(fd, TIOCGWINSZ, &window) == 0 && window.ws_col > 0 && window.ws_row > 0) {
        size = {window.ws_col, window.ws_row};
    }
    return {std::clamp(size.columns, smallestScreen.columns, largestScreen.columns),
            std::clamp(size.rows, smallestScreen.rows, largestScreen.rows)};
}

// Reading the size is allowed to a job in the background too: it stops nobody.
ScreenSize controllingTerminalSize() {
    const int tty = open("/dev/tty", O_RDONLY | O_NOCTTY | O_CLOEXEC);
    if (tty < 0) return ScreenSize{};
    const ScreenSize size = windowSize(tty);
    close(tty);
    return size;
}

}  // namespace platform::posix

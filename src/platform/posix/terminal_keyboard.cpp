#include "platform/posix/terminal_keyboard.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <string>

#include "platform/posix/break_signal.h"
#include "platform/posix/monotonic_clock.h"
#include "platform/posix/terminal_signals.h"

namespace platform::posix {

TerminalKeyboard::TerminalKeyboard(int input, terminal::KeyDecoderOptions options,
                                   std::function<void()> beforeWait)
    : Keyboard(std::move(options)), input_(input), beforeWait_(std::move(beforeWait)) {}

void TerminalKeyboard::takeBreak() {
    if (posix::takeBreak()) keys().addBreak();
}

// Waits at most timeout milliseconds (-1: without limit) and reads what came; false when
// nothing did.
bool TerminalKeyboard::receive(int timeout) {
    const int wake = breakWakeFd();
    pollfd waits[2] = {{input_, POLLIN, 0}, {wake, POLLIN, 0}};
    const int ready = poll(waits, wake >= 0 ? 2 : 1, timeout);
    if (ready < 0) return errno == EINTR;
    if (ready == 0) return false;
    if (waits[0].revents != 0) {
        char bytes[256];
        const ssize_t count = ::read(input_, bytes, sizeof bytes);
        if (count > 0) {
            feed({bytes, static_cast<std::size_t>(count)});
        } else if (count == 0 || (errno != EINTR && errno != EAGAIN)) {
            // The terminal is gone: the run ends as on a hang-up, even where SIGHUP is ignored,
            // since no key can come any more.
            endBySignal(SIGHUP);
        }
    }
    return true;
}

// A negative rest has no limit: only a key ends it, or a break, which is a key record here.
// Signals that are no key (a resize, a continue) wake the rest and it goes on.
bool TerminalKeyboard::keyArrives(int milliseconds) {
    const long deadline = millisecondsNow() + milliseconds;
    // Written out before every wait of a rest, so that a beep the bytes read gave sounds now.
    auto wait = [&](int timeout) {
        if (milliseconds != 0) beforeWait_();
        return receive(timeout);
    };
    for (;;) {
        takeBreak();
        if (!keys().empty()) return true;
        if (keys().holding()) {
            const int rest =
                keys().holdingCharacter() ? characterWaitMilliseconds : escapeWaitMilliseconds;
            if (!wait(rest)) keys().endWait();
            continue;
        }
        const long rest = milliseconds < 0 ? -1 : std::max(0L, deadline - millisecondsNow());
        if (!wait(static_cast<int>(rest))) {
            takeBreak();
            return !keys().empty();
        }
    }
}

void TerminalKeyboard::dropUnread() {
    tcflush(input_, TCIFLUSH);
    posix::takeBreak();
}

}  // namespace platform::posix

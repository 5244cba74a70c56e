/*
 * Sends the terminal a cursor position query and gathers input until a reply is found, time runs
 * out or reading fails.
 */
#include "platform/posix/position_query.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "platform/posix/monotonic_clock.h"
#include "platform/terminal/position_reply.h"

namespace platform::posix {

namespace {

constexpr int waitMilliseconds = 200;

}  // namespace

PositionAnswer askCursorPosition(terminal::OutputBuffer& output, int input) {
    output.append("\x1b[6n");
    // Without this the query could stay in the buffer while the wait runs out.
    output.flush();
    PositionAnswer answer;
    const long deadline = millisecondsNow() + waitMilliseconds;
    // Also recomputed after a continue, so interruptions cannot extend the wait: 150 ms in, 50 are
    // left.
    for (long left = waitMilliseconds; left > 0 && !answer.position;
         left = deadline - millisecondsNow()) {
        // A signal (a break, a resize) does not end the wait: it is taken after the start-up.
        pollfd waiting{input, POLLIN, 0};
        const int ready = poll(&waiting, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;
        char bytes[64];
        const ssize_t count = ::read(input, bytes, sizeof bytes);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        answer.typed.append(bytes, static_cast<std::size_t>(count));
        // Tried on all bytes so far, since a reply may arrive split over several reads.
        answer.position = terminal::takePositionReply(answer.typed);
    }
    return answer;
}

}  // namespace platform::posix

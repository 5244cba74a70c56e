#include "platform/posix/position_query.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "platform/posix/monotonic_clock.h"

namespace platform::posix {

namespace {

constexpr char escape = 0x1B;
constexpr int waitMilliseconds = 200;

// Reads CSI row ; col R at bytes[start], setting end after it.
bool parseReplyAt(const std::string& bytes, std::size_t start, CursorPosition& position,
                  std::size_t& end) {
    std::size_t at = start + 1;
    auto expect = [&](char wanted) { return at < bytes.size() && bytes[at++] == wanted; };
    auto number = [&](int& value) {
        std::size_t from = at;
        value = 0;
        while (at < bytes.size() && bytes[at] >= '0' && bytes[at] <= '9' && at - from < 5) {
            value = value * 10 + (bytes[at++] - '0');
        }
        return at > from;
    };
    if (!expect('[') || !number(position.row) || !expect(';') || !number(position.column) ||
        !expect('R')) {
        return false;
    }
    end = at;
    return true;
}

// Finds the answer and removes it from the bytes.
std::optional<CursorPosition> takeReply(std::string& bytes) {
    for (std::size_t start = bytes.find(escape); start != std::string::npos;
         start = bytes.find(escape, start + 1)) {
        CursorPosition position;
        std::size_t end = 0;
        if (parseReplyAt(bytes, start, position, end)) {
            bytes.erase(start, end - start);
            return position;
        }
    }
    return std::nullopt;
}

}  // namespace

PositionAnswer askCursorPosition(terminal::OutputBuffer& output, int input) {
    output.append("\x1b[6n");
    output.flush();
    PositionAnswer answer;
    const long deadline = millisecondsNow() + waitMilliseconds;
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
        answer.position = takeReply(answer.typed);
    }
    return answer;
}

}  // namespace platform::posix

/*
 * Finds a cursor position reply among other input bytes and cuts it out, so that keys typed before
 * or after it stay in order for the key decoder. Each ESC is tried as a possible start, and the
 * first that parses completely wins.
 */
#include "platform/terminal/position_reply.h"

namespace platform::terminal {

namespace {

constexpr char escape = 0x1B;

// Reads CSI row ; col R at bytes[start], setting end after it.
bool parseReplyAt(const std::string& bytes, std::size_t start, CursorPosition& position,
                  std::size_t& end) {
    std::size_t at = start + 1;
    auto expect = [&](char wanted) { return at < bytes.size() && bytes[at++] == wanted; };
    auto number = [&](int& value) {
        std::size_t from = at;
        value = 0;
        // Five digits at most keep the value within 99999; a sixth is left for the next expect,
        // which then rejects the reply.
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

}  // namespace

std::optional<CursorPosition> takePositionReply(std::string& bytes) {
    for (std::size_t start = bytes.find(escape); start != std::string::npos;
         start = bytes.find(escape, start + 1)) {
        CursorPosition position;
        std::size_t end = 0;
        if (parseReplyAt(bytes, start, position, end)) {
            // With "ab", ESC, "[24;80R", "c", start is 2 and end is 10: "abc" remains and the
            // position is row 24, column 80.
            bytes.erase(start, end - start);
            return position;
        }
    }
    return std::nullopt;
}

}  // namespace platform::terminal

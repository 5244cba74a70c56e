// The cursor position reply taken from the bytes that came while it was awaited.
#include "platform/terminal/position_reply.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::terminal {
namespace {

// Runs takePositionReply over byte strings and checks both of its results: the position returned,
// and the string it edits in place. A reply found is cut out and the bytes on either side close
// up; with none found, the string must come back unchanged.
struct ReplyCase {
    std::string name;
    std::string bytes;
    std::optional<CursorPosition> position;
    std::string left;  // the bytes without the reply
};

TEST(PositionReply, Table) {
    // The digit limit counts characters, not value: 00007 has five and gives row 7, while 123456
    // has six and is no reply.
    const std::vector<ReplyCase> cases = {
        {"the reply alone", "\x1b[24;1R", CursorPosition{24, 1}, ""},
        {"typed keys around it stay", "ab\x1b[3;80Rc", CursorPosition{3, 80}, "abc"},
        {"a key sequence before it stays", "\x1b[A\x1b[2;5R", CursorPosition{2, 5}, "\x1b[A"},
        {"only the first of two is taken", "\x1b[1;2R\x1b[3;4R", CursorPosition{1, 2}, "\x1b[3;4R"},
        {"five digits at most", "\x1b[123456;1R", std::nullopt, "\x1b[123456;1R"},
        {"leading zeros count as digits", "\x1b[00007;9R", CursorPosition{7, 9}, ""},
        {"cut short", "\x1b[24;1", std::nullopt, "\x1b[24;1"},
        {"one number only", "\x1b[24R", std::nullopt, "\x1b[24R"},
        {"a number missing", "\x1b[;1R", std::nullopt, "\x1b[;1R"},
        {"another final byte", "\x1b[24;1H", std::nullopt, "\x1b[24;1H"},
        {"a lone escape at the end", "x\x1b", std::nullopt, "x\x1b"},
        {"nothing", "", std::nullopt, ""},
    };
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The call removes the reply from its argument, so it gets a copy; the row is const.
        std::string bytes = c.bytes;
        EXPECT_EQ(takePositionReply(bytes), c.position);
        EXPECT_EQ(bytes, c.left);
    }
}

}  // namespace
}  // namespace platform::terminal

// The key queue: the keys in the order they came, the break among them, and a clear that
// leaves nothing of a sequence typed half.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/pc_key_codes.h"
#include "platform/terminal/key_queue.h"

namespace platform::terminal {
namespace {

std::vector<KeyRecord> takeAll(KeyQueue& queue) {
    std::vector<KeyRecord> keys;
    while (!queue.empty()) keys.push_back(queue.takeFront());
    return keys;
}

TEST(KeyQueue, TheBreakComesBetweenTheKeysTypedBeforeAndAfterIt) {
    KeyQueue queue({});
    queue.feed("a");
    queue.addBreak();
    queue.feed("b");
    EXPECT_EQ(takeAll(queue),
              (std::vector<KeyRecord>{pc::typed('a'), pc::ctrlBreak, pc::typed('b')}));
}

// What comes after a clear is read afresh: the rest of a sequence cut off is no key of it.
TEST(KeyQueue, ClearDropsTheKeysAndTheSequenceHeld) {
    struct Case {
        const char* name;
        std::string before;  // fed, then cleared
    };
    const Case cases[] = {
        {"keys", "xy"},
        {"an escape sequence begun", "\x1b["},
        {"a UTF-8 character begun", "\xc3"},
        {"keys and a sequence begun", "x\x1b["},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        KeyQueue queue({});
        queue.feed(test.before);
        queue.clear();
        EXPECT_TRUE(queue.empty());
        EXPECT_FALSE(queue.holding());
        queue.feed("A");
        queue.endWait();
        EXPECT_EQ(takeAll(queue), std::vector<KeyRecord>{pc::typed('A')});
    }
}

}  // namespace
}  // namespace platform::terminal

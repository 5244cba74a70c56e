// The reads and discards every terminal keyboard shares, over a transport that gives scripted
// bytes: a read waits through wake-ups that bring no key, a discard leaves nothing typed before
// it.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "platform/pc_key_codes.h"
#include "platform/terminal/keyboard.h"

namespace platform::terminal {
namespace {

// Each wait takes the next of the bytes the transport gets, an empty one a wake-up without a key.
class ScriptedKeyboard final : public Keyboard {
  public:
    explicit ScriptedKeyboard(std::deque<std::string> arrivals)
        : Keyboard({}), arrivals_(std::move(arrivals)) {}

    bool keyArrives(int milliseconds) override {
        rests.push_back(milliseconds);
        if (!arrivals_.empty()) {
            keys().feed(arrivals_.front());
            arrivals_.pop_front();
        }
        return !keys().empty();
    }

    std::vector<int> rests;  // of every wait asked for

  private:
    void dropUnread() override { arrivals_.clear(); }

    std::deque<std::string> arrivals_;
};

TEST(Keyboard, ReadWaitsWithoutLimitUntilAKeyComes) {
    ScriptedKeyboard keyboard({"", "", "q"});
    EXPECT_EQ(keyboard.readKey(), pc::typed('q'));
    EXPECT_EQ(keyboard.rests, std::vector<int>(3, Platform::restUntilKey));
}

TEST(Keyboard, ReadTakesTheKeysInTheOrderTyped) {
    ScriptedKeyboard keyboard({"ab"});
    EXPECT_EQ(keyboard.readKey(), pc::typed('a'));
    EXPECT_EQ(keyboard.readKey(), pc::typed('b'));
}

TEST(Keyboard, DiscardDropsTheKeysQueuedAndThoseTheTransportHolds) {
    ScriptedKeyboard keyboard({"ab", "c"});
    ASSERT_TRUE(keyboard.keyArrives(0));
    keyboard.discardTypedKeys();
    EXPECT_FALSE(keyboard.keyArrives(0));
}

}  // namespace
}  // namespace platform::terminal

// The sequences that give the terminal back and take it again: the screen's state the run set,
// and the keypad's transmit mode where the terminal needs it, always last, so that the terminal
// is found with its keypad as it was whatever else is given back.
#include "platform/terminal/vt_screen_output.h"

#include <gtest/gtest.h>

#include <string>

namespace platform::terminal {
namespace {

struct DiscardingSink final : ByteSink {
    void write(const char*, std::size_t) override {}
};

// A screen fresh from the start, or with the scroll region set, the cursor placed, shaped and
// hidden.
void useScreen(VtScreenOutput& screen) {
    screen.scrollUp({2, 24});
    screen.placeCursor({5, 3});
    screen.setCursorShape(halfBlockCursor);
    screen.setCursorShape(hiddenCursor);
}

TEST(VtScreenOutput, GiveBackAndTakeAgainWithTheKeypadLast) {
    struct Case {
        const char* name;
        bool keypadTransmit;
        bool used;
        std::string take, giveBack;
    };
    const std::string used = "\x1b[r\x1b[5;3H\x1b[0 q\x1b[?25h";
    const std::string usedAgain = "\x1b[2;24r\x1b[1 q\x1b[?25l";
    const std::string on = "\x1b[?1h\x1b=", off = "\x1b[?1l\x1b>";
    const Case cases[] = {
        {"fresh, keypad left alone", false, false, "", ""},
        {"fresh, keypad transmitting", true, false, on, off},
        {"used, keypad left alone", false, true, usedAgain, used},
        {"used, keypad transmitting", true, true, usedAgain + on, used + off},
    };
    for (const Case& c : cases) {
        DiscardingSink sink;
        OutputBuffer buffer(sink);
        VtScreenOutput screen(buffer, {80, 25}, true, CursorShapeControl::decscusr,
                              c.keypadTransmit);
        if (c.used) useScreen(screen);
        char sequence[ScreenOutput::sequenceRoom];
        EXPECT_EQ(std::string(sequence, screen.takeSequence(sequence)), c.take) << c.name;
        EXPECT_EQ(std::string(sequence, screen.restoreSequence(sequence, false)), c.giveBack)
            << c.name;
        EXPECT_EQ(std::string(sequence, screen.restoreSequence(sequence, true)),
                  "\x18" + c.giveBack)
            << c.name;
    }
}

}  // namespace
}  // namespace platform::terminal

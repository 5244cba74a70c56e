// The sequences that give the terminal back and take it again: the screen's state the run set,
// and the keypad's transmit mode where the terminal needs it, always last, so that the terminal
// is found with its keypad as it was whatever else is given back. After a continue, the rows the
// run has written are drawn again.
#include "platform/terminal/vt_screen_output.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace platform::terminal {
namespace {

struct DiscardingSink final : ByteSink {
    void write(const char*, std::size_t) override {}
};

struct KeepingSink final : ByteSink {
    void write(const char* bytes, std::size_t count) override { bytes_.append(bytes, count); }
    std::string taken() { return std::exchange(bytes_, {}); }

  private:
    std::string bytes_;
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

// Fixed: after a stop, lines written meanwhile scrolled the screen and the run typed on the wrong
// row. The cells as written on a 10 x 5 screen, the title scrolled up a row, then drawn again after
// a continue: each row the run has written erased and its glyphs written, its blank cells passed
// over, the rows it has not written left alone; then the cursor where the run has it.
TEST(VtScreenOutput, DrawsTheRowsWrittenAgainAfterAContinue) {
    struct Case {
        const char* name;
        bool utf8;
        std::string repaint;
    };
    const std::string rows = "\x1b[3;1H\x1b[2KAb\x1b[3;4Hc\x1b[4;1H\x1b[2KIn\x1b[4;10H";
    const Case cases[] = {
        {"UTF-8", true, rows + "\xe2\x98\xba\x1b[5;1H\x1b[2K\x1b[4;3H"},
        {"ASCII", false, rows + "o\x1b[5;1H\x1b[2K\x1b[4;3H"},
    };
    for (const Case& c : cases) {
        KeepingSink sink;
        OutputBuffer buffer(sink);
        VtScreenOutput screen(buffer, {10, 5}, c.utf8, CursorShapeControl::decscusr, false);
        screen.cursorFoundAt({4, 1});
        for (const auto& [column, code] : {std::pair{1, 'A'}, {2, 'b'}, {4, 'c'}}) {
            screen.storeCell({4, column}, static_cast<std::uint8_t>(code));
        }
        screen.scrollUp({1, 5});
        screen.storeCell({4, 1}, 'I');
        screen.storeCell({4, 2}, 'n');
        screen.storeCell({4, 10}, 1);
        screen.placeCursor({4, 3});
        screen.showPlacedCursor();
        buffer.flush();
        sink.taken();
        screen.takenAgain();
        screen.showPlacedCursor();
        buffer.flush();
        EXPECT_EQ(sink.taken(), c.repaint) << c.name;
        screen.showPlacedCursor();  // once only
        buffer.flush();
        EXPECT_EQ(sink.taken(), "") << c.name;
    }
}

}  // namespace
}  // namespace platform::terminal

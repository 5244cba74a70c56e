// The way each terminal is told the cursor's shape, from its name, TMUX and its description.
#include <gtest/gtest.h>

#include <vector>

#include "platform/terminal/cursor_shape_control.h"

namespace platform::terminal {
namespace {

// Fixed: DECSCUSR went to every terminal; the Linux console read it as its keyboard lights.
TEST(CursorShapeControl, ChosenByWhatTheTerminalHas) {
    using enum CursorShapeControl;
    // One environment, whether the terminal's description offers cursor shapes, and the way that
    // must be chosen from the two.
    struct Case {
        std::vector<const char*> environment;
        bool describedShapes;
        CursorShapeControl expected;
    };
    // Neighbouring cases differ in one thing that decides. TERM=screen gives decscusr only when
    // TMUX has a value, so an empty TMUX counts as unset; some-terminal gives it only when its
    // description has the shapes.
    const Case cases[] = {
        {{"TERM=xterm-256color"}, false, decscusr},
        {{"TERM=xterm-kitty"}, false, decscusr},
        {{"TERM=tmux-256color"}, false, decscusr},
        {{"TERM=screen", "TMUX=/tmp/tmux-0/default,1,0"}, false, decscusr},
        {{"TERM=screen-256color", "TMUX=/tmp/tmux-0/default,1,0"}, false, decscusr},
        {{"TERM=rxvt-unicode-256color"}, false, decscusr},
        {{"TERM=vte-256color"}, false, decscusr},
        {{"TERM=alacritty"}, false, decscusr},
        {{"TERM=foot"}, false, decscusr},
        {{"TERM=some-terminal"}, true, decscusr},  // its entry has Ss
        {{"TERM=linux"}, false, linuxConsole},
        {{"TERM=linux-16color"}, false, linuxConsole},
        {{"TERM=screen"}, false, none},  // GNU screen itself
        {{"TERM=screen", "TMUX="}, false, none},
        {{"TERM=vt100"}, false, none},
        {{"TERM=rxvt"}, false, none},
        {{"TERM=some-terminal"}, false, none},
        {{}, false, none},
    };
    for (const Case& c : cases) {
        // The copy gets the null pointer that ends an environment array; the cases themselves are
        // const.
        std::vector<const char*> environment = c.environment;
        environment.push_back(nullptr);
        // The case without TERM has an empty vector, on which front() would be undefined.
        SCOPED_TRACE(c.environment.empty() ? "TERM unset" : c.environment.front());
        EXPECT_EQ(cursorShapeControlFor(environment.data(), c.describedShapes), c.expected);
    }
}

TEST(CursorShapeControl, TheSequencesOfEachWay) {
    using enum CursorShapeControl;
    // The second argument is the cursor's height in lines: 2 asks for the blinking underline (3),
    // 4 for the blinking block (1).
    EXPECT_EQ(cursorShapeSequence(decscusr, 2), "\x1b[3 q");
    EXPECT_EQ(cursorShapeSequence(decscusr, 4), "\x1b[1 q");
    EXPECT_EQ(defaultCursorShapeSequence(decscusr), "\x1b[0 q");
    // Indexed by the height itself, so the first element only fills place 0. Eight heights share
    // five console sizes: 1 and 2 give size 2, 3 gives 3, 4 gives 4, 5 and 6 give 5, 7 and 8 give
    // 6.
    const char* console[] = {"",         "\x1b[?2c", "\x1b[?2c", "\x1b[?3c", "\x1b[?4c",
                             "\x1b[?5c", "\x1b[?5c", "\x1b[?6c", "\x1b[?6c"};
    for (int lines = 1; lines <= 8; ++lines) {
        EXPECT_EQ(cursorShapeSequence(linuxConsole, lines), console[lines]) << lines;
        EXPECT_EQ(cursorShapeSequence(none, lines), "") << lines;
    }
    EXPECT_EQ(defaultCursorShapeSequence(linuxConsole), "\x1b[?0c");
    // A terminal with no known way gets no bytes for the default shape either.
    EXPECT_EQ(defaultCursorShapeSequence(none), "");
}

}  // namespace
}  // namespace platform::terminal

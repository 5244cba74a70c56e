// The program in a real terminal emulator: build/arcsine runs in a tmux pane, the test types
// its keys, and compares the rows a person sees, the exit code and the terminal modes after.
#include <gtest/gtest.h>

#include "support/file_contents.h"
#include "support/process_state.h"
#include "support/program_run.h"
#include "support/tmux.h"

namespace {

using testing_support::fileContents;
using testing_support::programPath;
using testing_support::Tmux;

// The keys to type, each after the pane shows the text it waits for.
struct Step {
    std::string waitFor;
    std::string keys;
};

struct TerminalCase {
    std::string name;
    std::vector<Step> steps;
    std::vector<std::string> rows;  // from row 1; the shell's "exit=" line follows them
    std::string environment = "";   // shell words before the program's name
};

const std::string hit = "Hit any key to return to system";

// Types each step's keys once the pane shows its text and the program waits for a key: the
// error wait discards the keys typed during its pause, before its wait.
::testing::AssertionResult typeSteps(Tmux& tmux, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        if (!tmux.waitFor(step.waitFor) || !tmux.waitForKeyWait()) {
            return ::testing::AssertionFailure() << step.waitFor << "\n" << tmux.pane();
        }
        tmux.sendKeys(step.keys);
    }
    return ::testing::AssertionSuccess();
}

TEST(TerminalRun, TheProgramInATerminalEmulator) {
    if (!Tmux::available()) GTEST_SKIP() << "tmux is not installed";
    const std::string title = "Calculate the arcsine(x)", request = "PRESS ANY KEY TO CONTINUE";
    std::vector<TerminalCase> cases = {
        {"a typical run",
         {{"Input x?", "0.5 Enter"}, {request, "k"}},
         {title, "Input x? 0.5", "The arcsine( .5 )= .5235987755982989", "", request}},
        {"a redo",
         {{"Input x?", "abc Enter"}, {"Redo from start", "-- -2 Enter"}, {request, "Space"}},
         {title, "Input x? abc", "", "Redo from start", "Input x? -2",
          "The arcsine(-2 )=(-1.570796326794897 , 1.316957896924817 )", "", request}},
        {"an overflow with the error wait",
         {{"Input x?", "1e308 Enter"}, {hit, "k"}},
         {title, "Input x? 1e308", "", "Overflow in module QUORVEL  at address 0001:0098", "",
          hit}},
        {"Ctrl-C in the entry",
         {{"Input x?", "12"}, {"Input x? 12", "C-c"}, {hit, "k"}},
         {title, "Input x? 12*Break*", hit}},
        {"the final wait ended by an arrow key",
         {{"Input x?", "1 Enter"}, {request, "Up"}},
         {title, "Input x? 1", "The arcsine( 1 )= 1.570796326794897", "", request}},
        {"a number ended with the keypad's Enter",
         {{"Input x?", "0.5 KPEnter"}, {request, "k"}},
         {title, "Input x? 0.5", "The arcsine( .5 )= .5235987755982989", "", request}},
        // Fixed: a UTF-8 NO87 value was drawn as its bytes' code page 437 glyphs (été as ├⌐t├⌐).
        // The value of NO87 is shown as its characters; a byte that forms none as its glyph.
        {"the NO87 value in UTF-8",
         {{"Input x?", "0.5 Enter"}, {request, "k"}},
         {"\u00e9t\u00e9 \u0398", title, "Input x? 0.5", "The arcsine( .5 )= .5235987755982989", "",
          request},
         "NO87=\"$(printf '\\303\\251t\\303\\251 \\351')\""},
        // Fixed: a character the code page has only as a control code's glyph, or lacks, was
        // shown byte by byte.
        {"the NO87 value with control-code glyphs and a sign the code page lacks",
         {{"Input x?", "0.5 Enter"}, {request, "k"}},
         {"\u263a\u00e9?x\u266a", title, "Input x? 0.5", "The arcsine( .5 )= .5235987755982989", "",
          request},
         "NO87=\"$(printf '\\342\\230\\272\\303\\251\\342\\202\\254x\\342\\231\\252')\""},
    };
    // Fixed: the keypad's Enter did nothing where the keypad was left in its normal mode, in
    // which tmux and GNU screen send LF for it.
    const std::string keypad = "KP- KP. KP5 KPEnter",
                      result = "The arcsine(-.5 )=-.5235987755982989";
    for (const std::string environment : {"TERM=linux", "TERM=vt220", "TERM=ansi", "TERM=dumb",
                                          "TERM=no-such-terminal", "env -u TERM"}) {
        cases.push_back({"the keypad alone under " + environment,
                         {{"Input x?", keypad}, {request, "k"}},
                         {title, "Input x? -.5", result, "", request},
                         environment});
    }
    // GNU screen in the pane, with a socket folder of its own; its session and the folder go
    // with the pane, whichever ends first. Its own screen is gone when it ends. It puts tmux's
    // keypad into transmit mode, whose digits are then the keys without NumLock: the digits are
    // typed on the main keys.
    const std::string screen =
        "sh -c 'export SCREENDIR=$(mktemp -d); "
        "trap \"screen -X quit >/dev/null 2>&1; rm -rf $SCREENDIR\" EXIT; trap \"exit 129\" HUP; "
        "screen -q -c /dev/null \"$@\"' screen env ";
    for (const std::string term : {"TERM=screen", "TERM=linux"}) {
        cases.push_back({"the keypad alone in GNU screen under " + term,
                         {{"Input x?", "KP- . 5 KPEnter"}, {result, "k"}},
                         {"[screen is terminating]"},
                         screen + term});
    }
    for (const TerminalCase& c : cases) {
        SCOPED_TRACE(c.name);
        Tmux tmux;
        const std::string before = tmux.file(".before"), after = tmux.file(".after");
        tmux.start(80, "stty -g > " + before + "; printf '\\033[H\\033[2J'; LANG=C.UTF-8 " +
                           c.environment + " " + programPath() + "; echo exit=$?; stty -g > " +
                           after + "; sleep infinity");
        ASSERT_TRUE(typeSteps(tmux, c.steps));
        ASSERT_TRUE(tmux.waitFor("exit=")) << tmux.pane();
        std::string expected;
        for (const std::string& row : c.rows) expected += row + "\n";
        expected += "exit=0\n";
        EXPECT_EQ(tmux.pane().substr(0, expected.size()), expected);
        // The terminal is given back as it was found.
        EXPECT_TRUE(
            testing_support::waitUntil([&] { return fileContents(after).ends_with("\n"); }));
        EXPECT_EQ(fileContents(after), fileContents(before));
        EXPECT_EQ(
            tmux.run("display -p '#{cursor_flag},#{scroll_region_upper},#{scroll_region_lower}'"),
            "1,0,24\n");
    }
}

// Fixed: near the bottom of the screen the shell's next line overwrote the error wait's text.
// Started from a shell low on a full screen: the text window scrolls in the terminal as in the
// model, and after the key the cursor stands at the start of the row below the last one the
// program wrote, so the shell's next line overwrites nothing. The function-key line stays on
// the bottom row, outside the window, while the program waits, and is cleared at the end, so
// that the shell's lines do not run into what is left of it.
TEST(TerminalRun, TheEndLowOnTheScreen) {
    if (!Tmux::available()) GTEST_SKIP() << "tmux is not installed";
    const std::string title = "Calculate the arcsine(x)", request = "PRESS ANY KEY TO CONTINUE";
    const std::string overflow = "Overflow in module QUORVEL  at address 0001:0098";
    std::string functionKeys = "1";
    for (int key = 2; key <= 10; ++key) functionKeys.append(7, ' ').append(std::to_string(key));
    struct LowCase {
        std::string name;
        int linesAbove;
        std::vector<Step> steps;
        int firstLineShown;             // the first of the lines above still on the screen
        std::vector<std::string> rows;  // after them, down to the shell's line on row 24
        std::string bottomRowWhileWaiting;
    };
    const LowCase cases[] = {
        {"an overflow",
         19,
         {{"Input x?", "1e308 Enter"}, {hit, "k"}},
         3,
         {title, "Input x? 1e308", "", overflow, "", hit},
         ""},
        {"a break",
         21,
         {{"Input x?", "12"}, {"Input x? 12", "C-c"}, {hit, "k"}},
         2,
         {title, "Input x? 12*Break*", hit},
         ""},
        {"the normal end",
         21,
         {{"Input x?", "0.5 Enter"}, {request, "k"}},
         4,
         {title, "Input x? 0.5", "The arcsine( .5 )= .5235987755982989", "", request},
         ""},
        {"an overflow with the function-key line",
         19,
         {{"Input x?", "C-t"}, {"9       10", "1e308 Enter"}, {hit, "k"}},
         3,
         {title, "Input x? 1e308", "", overflow, "", hit},
         functionKeys},
    };
    for (const LowCase& c : cases) {
        SCOPED_TRACE(c.name);
        Tmux tmux;
        tmux.start(80, "printf '\\033[H\\033[2J'; i=1; while [ $i -le " +
                           std::to_string(c.linesAbove) + " ]; do echo l$i; i=$((i+1)); done; " +
                           "LANG=C.UTF-8 " + programPath() + "; echo exit=$?; sleep infinity");
        const Step& last = c.steps.back();
        ASSERT_TRUE(typeSteps(tmux, {c.steps.begin(), c.steps.end() - 1}));
        ASSERT_TRUE(tmux.waitFor(last.waitFor)) << tmux.pane();
        const std::string waiting = tmux.pane();
        EXPECT_TRUE(waiting.ends_with("\n" + c.bottomRowWhileWaiting + "\n")) << waiting;
        ASSERT_TRUE(typeSteps(tmux, {last}));
        ASSERT_TRUE(tmux.waitFor("exit=")) << tmux.pane();
        std::string expected;
        for (int line = c.firstLineShown; line <= c.linesAbove; ++line) {
            expected.append("l").append(std::to_string(line)).append("\n");
        }
        for (const std::string& row : c.rows) expected += row + "\n";
        expected += "exit=0\n\n";
        EXPECT_EQ(tmux.pane(), expected);
    }
}

}  // namespace

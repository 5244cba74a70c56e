// The program in a real terminal emulator: build/arcsine runs in a tmux pane, the test types
// its keys, and compares the rows a person sees, the exit code and the terminal modes after.
#include <gtest/gtest.h>
#include <signal.h>

#include <sstream>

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

// The process whose line of children ends in the program: the pane's shell (0), or the one
// whose pid the case's command wrote to the file, for a program started away from the pane.
pid_t rootOf(const std::string& rootFile) {
    return rootFile.empty() ? 0 : std::atoi(fileContents(rootFile).c_str());
}

// Types each step's keys once the pane shows its text and the program waits for a key: the
// error wait discards the keys typed during its pause, before its wait.
::testing::AssertionResult typeSteps(Tmux& tmux, const std::vector<Step>& steps,
                                     const std::string& rootFile = "") {
    for (const Step& step : steps) {
        if (!tmux.waitFor(step.waitFor) || !tmux.waitForKeyWait(rootOf(rootFile))) {
            return ::testing::AssertionFailure() << step.waitFor << "\n" << tmux.pane();
        }
        tmux.sendKeys(step.keys);
    }
    return ::testing::AssertionSuccess();
}

// Runs the case in the pane and compares the rows, the exit code and the terminal after.
void checkRun(Tmux& tmux, const TerminalCase& c, const std::string& rootFile = "") {
    const std::string before = tmux.file(".before"), after = tmux.file(".after");
    tmux.start(80, "stty -g > " + before + "; printf '\\033[H\\033[2J'; LANG=C.UTF-8 " +
                       c.environment + " " + programPath() + "; echo exit=$?; stty -g > " + after +
                       "; sleep infinity");
    ASSERT_TRUE(typeSteps(tmux, c.steps, rootFile));
    ASSERT_TRUE(tmux.waitFor("exit=")) << tmux.pane();
    std::string expected;
    for (const std::string& row : c.rows) expected += row + "\n";
    expected += "exit=0\n";
    EXPECT_EQ(tmux.pane().substr(0, expected.size()), expected);
    // The terminal is given back as it was found.
    EXPECT_TRUE(testing_support::waitUntil([&] { return fileContents(after).ends_with("\n"); }));
    EXPECT_EQ(fileContents(after), fileContents(before));
    EXPECT_EQ(tmux.run("display -p '#{cursor_flag},#{scroll_region_upper},#{scroll_region_lower}'"),
              "1,0,24\n");
}

// The TERMs without an entry that puts the keypad into transmit mode: env's words for each.
const std::vector<std::pair<std::string, std::string>> plainKeypadTerms = {
    {"TERM=linux", "TERM=linux"},
    {"TERM=vt220", "TERM=vt220"},
    {"TERM=ansi", "TERM=ansi"},
    {"TERM=dumb", "TERM=dumb"},
    {"TERM=no-such-terminal", "TERM=no-such-terminal"},
    {"TERM unset", "-u TERM"}};

const std::string keypadResult = "The arcsine(-.5 )=-.5235987755982989";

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
    for (const auto& [name, words] : plainKeypadTerms) {
        cases.push_back({"the keypad alone under " + name,
                         {{"Input x?", "KP- KP. KP5 KPEnter"}, {request, "k"}},
                         {title, "Input x? -.5", keypadResult, "", request},
                         "env " + words});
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
                         {{"Input x?", "KP- . 5 KPEnter"}, {keypadResult, "k"}},
                         {"[screen is terminating]"},
                         screen + term});
    }
    for (const TerminalCase& c : cases) {
        SCOPED_TRACE(c.name);
        Tmux tmux;
        checkRun(tmux, c);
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

// The program's process: the last of the line of children of the pane's shell.
pid_t programInPane(Tmux& tmux) {
    pid_t program = std::atoi(tmux.run("display -p '#{pane_pid}'").c_str());
    for (pid_t child = testing_support::childOf(program); child != 0;
         child = testing_support::childOf(child)) {
        program = child;
    }
    return program;
}

// The pane's rows, from row 0.
std::vector<std::string> paneRows(Tmux& tmux) {
    std::vector<std::string> rows;
    std::istringstream text(tmux.pane());
    for (std::string row; std::getline(text, row);) rows.push_back(row);
    return rows;
}

// The row that shows the text, or -1.
int rowShowing(const std::vector<std::string>& rows, const std::string& text) {
    for (std::size_t row = rows.size(); row-- > 0;) {
        if (rows[row] == text) return static_cast<int>(row);
    }
    return -1;
}

// Fixed: after a stop, lines written meanwhile scrolled the screen and the run typed on the wrong
// row. The prompt on the bottom rows, the run stopped from outside, the shell's lines scrolling the
// screen while it is stopped and "fg": after the continue the title and the number typed stand
// on the rows the run keeps them, the cursor after the text.
TEST(TerminalRun, TheRowsComeBackAfterAStop) {
    if (!Tmux::available()) GTEST_SKIP() << "tmux is not installed";
    const std::string title = "Calculate the arcsine(x)";
    Tmux tmux;
    tmux.start(80, "HISTFILE=/dev/null bash --norc --noprofile -i", 24);
    tmux.sendKeys("'clear; seq 30; LANG=C.UTF-8 " + programPath() + "' Enter");
    ASSERT_TRUE(typeSteps(tmux, {{"Input x?", "0.1"}, {"Input x? 0.1", ""}})) << tmux.pane();
    const int inputRow = rowShowing(paneRows(tmux), "Input x? 0.1");
    ASSERT_GT(inputRow, 0) << tmux.pane();
    const pid_t program = programInPane(tmux);
    kill(program, SIGTSTP);
    ASSERT_TRUE(tmux.waitFor("Stopped")) << tmux.pane();
    ASSERT_TRUE(testing_support::waitUntil([&] { return testing_support::stopped(program); }));
    tmux.sendKeys("fg Enter");
    ASSERT_TRUE(testing_support::waitUntil([&] { return !testing_support::stopped(program); }));
    ASSERT_TRUE(typeSteps(tmux, {{"Input x? 0.1", "2"}, {"Input x? 0.12", ""}})) << tmux.pane();
    const std::vector<std::string> rows = paneRows(tmux);
    ASSERT_EQ(rowShowing(rows, "Input x? 0.12"), inputRow) << tmux.pane();
    EXPECT_EQ(rows[static_cast<std::size_t>(inputRow - 1)], title) << tmux.pane();
    EXPECT_EQ(tmux.run("display -p '#{cursor_y},#{cursor_x}'"), std::to_string(inputRow) + ",13\n");
    tmux.sendKeys("Enter");
    ASSERT_TRUE(typeSteps(tmux, {{"PRESS ANY KEY TO CONTINUE", "k"}})) << tmux.pane();
}

// Why mosh cannot run here, or nothing: its binaries are missing, or its server cannot start
// (no UDP on the loopback). The server started to find out is ended by its pid.
std::string moshMissing() {
    return testing_support::commandOutput(R"sh(
command -v mosh-server >/dev/null && command -v mosh-client >/dev/null ||
    { echo "mosh-server or mosh-client is not installed"; exit; }
out=$(LANG=C.UTF-8 mosh-server new -i 127.0.0.1 -- true 2>&1)
pid=$(echo "$out" | sed -n 's/.*pid = \([0-9]*\).*/\1/p')
[ -z "$pid" ] || kill "$pid"
echo "$out" | grep -q '^MOSH CONNECT' || echo "mosh-server cannot start: $(echo "$out" | tail -n 1)"
)sh");
}

// mosh-server with the command on the loopback, and mosh-client in the pane, given the key the
// server printed. The server's pid goes to the file; it ends when its program does, and is
// ended by its pid if it is still there when the client ends first.
std::string inMosh(const std::string& serverFile) {
    return R"sh(sh -c 'connect=$(mosh-server new -i 127.0.0.1 -- "$@" 2>)sh" + serverFile +
           R"sh(); pid=$(sed -n "s/.*pid = \([0-9]*\).*/\1/p" )sh" + serverFile +
           R"sh(); echo "$pid" > )sh" + serverFile +
           R"sh(; trap "[ \"\$(cat /proc/$pid/comm 2>/dev/null)\" != mosh-server ] || kill $pid" EXIT; )sh"
           R"sh(trap "exit 129" HUP; )sh"
           R"sh(set -- $(echo "$connect" | sed -n "s/^MOSH CONNECT \([0-9]*\) \([[:alnum:]+/]*\).*/\1 \2/p"); )sh"
           R"sh(MOSH_KEY=$2 mosh-client 127.0.0.1 $1' mosh env )sh";
}

// Fixed: the keypad's Enter did nothing in mosh, which never passes the keypad's mode on, and
// sends LF for it.
TEST(TerminalRun, TheKeypadInMosh) {
    if (!Tmux::available()) GTEST_SKIP() << "tmux is not installed";
    if (const std::string why = moshMissing(); !why.empty()) GTEST_SKIP() << why;
    for (const auto& [name, words] : plainKeypadTerms) {
        SCOPED_TRACE("the keypad alone in mosh under " + name);
        Tmux tmux;
        const std::string server = tmux.file(".mosh-server");
        checkRun(tmux,
                 {name,
                  {{"Input x?", "KP- KP. KP5 KPEnter"}, {keypadResult, "k"}},
                  {"[mosh is exiting.]"},
                  inMosh(server) + words},
                 server);
    }
}

}  // namespace

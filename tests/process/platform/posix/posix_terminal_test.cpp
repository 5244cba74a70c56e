// The terminal screen through a pseudo-terminal: the bytes sent for the screen operations,
// the fallbacks, and the terminal modes given back on every way out.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/posix/posix_platform.h"
#include "support/pty_run.h"

// POSIX leaves this declaration to the program. Each platform object below is built from it inside
// the process that runOnPty starts.
extern char** environ;

namespace platform::testing {
namespace {

using posix::PosixPlatform;

// The body given to runOnPty hands its findings back as one string, so a position travels as
// "row,column", for example "5,1".
std::string positionText(CursorPosition position) {
    std::string text = std::to_string(position.row);
    text += ',';
    text += std::to_string(position.column);
    return text;
}

TEST(PosixTerminal, CellsAreWrittenWithFewMovesAndTheirGlyphs) {
    PtyResult result = runOnPty({}, [] {
        PosixPlatform platform(environ);
        std::string start = positionText(platform.cursorPosition());
        platform.storeCell({5, 1}, 'A', 0x07);
        platform.storeCell({5, 2}, 'B', 0x07);
        platform.storeCell({7, 3}, 0x01, 0x07);
        platform.storeCell({7, 4}, 0x82, 0x07);
        platform.setCursorPosition({7, 5});
        return start;
    });
    EXPECT_EQ(result.report, "5,1");
    // Nothing but the query and the cells: the keypad is left in the mode it was found in.
    EXPECT_EQ(result.output, "\x1b[6nAB\x1b[7;3H\u263a\u00e9");
    EXPECT_TRUE(WIFEXITED(result.status));
    EXPECT_TRUE(sameModes(result.before, result.after));
}

TEST(PosixTerminal, ScrollRegionClearShapesAndTheEnd) {
    PtyResult result = runOnPty({}, [] {
        PosixPlatform platform(environ);
        platform.cursorPosition();
        platform.scrollUp({1, 24}, 0x07);
        platform.setCursorShape(hiddenCursor);
        platform.setCursorShape(halfBlockCursor);
        platform.clearRows({1, 2}, 0x07);
        platform.beep();
        platform.setCursorPosition({3, 1});
        return std::string();
    });
    EXPECT_EQ(result.output,
              "\x1b[6n"
              "\x1b[1;24r\x1b[24;1H\n"      // the window scrolls inside its region
              "\x1b[?25l\x1b[1 q\x1b[?25h"  // hidden, then a block
              "\x1b[1;1H\x1b[2K\x1b[2;1H\x1b[2K\a"
              "\x1b[3;1H"                           // the cursor where it was asked for
              "\x1b[r\x1b[3;1H\x1b[0 q\x1b[?25h");  // the terminal given back
    EXPECT_TRUE(sameModes(result.before, result.after));
}

// The shapes go to each terminal in its own way, or not at all where none is known: the Linux
// console reads DECSCUSR as its keyboard lights, and a VT100 has no such control.
TEST(PosixTerminal, CursorShapesAsTheTerminalTakesThem) {
    struct ShapeCase {
        std::vector<std::string> environment;
        std::string underline, halfBlock, restored;
    };
    const ShapeCase cases[] = {
        {{"TERM=xterm", "TMUX"}, "\x1b[3 q", "\x1b[1 q", "\x1b[0 q"},
        {{"TERM=screen", "TMUX=/tmp/tmux-0/default,1,0"}, "\x1b[3 q", "\x1b[1 q", "\x1b[0 q"},
        {{"TERM=linux", "TMUX"}, "\x1b[?2c", "\x1b[?4c", "\x1b[?0c"},
        {{"TERM=screen", "TMUX"}, "", "", ""},
        {{"TERM=vt100", "TMUX"}, "", "", ""},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.environment.front());
        PtyRun run;
        run.environment = c.environment;
        run.environment.push_back("LANG=C.UTF-8");
        PtyResult result = runOnPty(run, [] {
            PosixPlatform platform(environ);
            platform.cursorPosition();
            platform.setCursorShape(hiddenCursor);
            platform.setCursorShape(underlineCursor);
            platform.setCursorShape(halfBlockCursor);
            return std::string();
        });
        EXPECT_EQ(result.output, "\x1b[6n\x1b[?25l" + c.underline + "\x1b[?25h" + c.halfBlock +
                                     c.restored + "\x1b[?25h");
        EXPECT_TRUE(sameModes(result.before, result.after));
    }
}

// With no reply to the position query, the platform settles on row 25, column 1.
TEST(PosixTerminal, NoAnswerTakesTheLastRowAndKeepsTypedKeys) {
    PtyRun run;
    run.positionReply = "";
    PtyResult result = runOnPty(run, [] {
        PosixPlatform platform(environ);
        return positionText(platform.cursorPosition());
    });
    EXPECT_EQ(result.report, "25,1");

    PtyRun typing;
    // Keys arrive on both sides of the position report: k and Up before it, z after it. The report
    // must be cut out as 9,7 and the three keys must still be read in the order typed.
    typing.positionReply = "k\x1b[A\x1b[9;7Rz";
    result = runOnPty(typing, [] {
        PosixPlatform platform(environ);
        std::string report = positionText(platform.cursorPosition());
        for (int i = 0; i < 3; ++i) {
            const KeyRecord key = platform.readKey();
            report += ' ' + std::to_string(key.scanCode) + ':' + std::to_string(key.character);
        }
        return report;
    });
    EXPECT_EQ(result.report, "9,7 37:107 72:0 44:122");  // k, Up, z
}

// The start is taken as 25,1 without a query. The first scroll sends nothing, and the second
// becomes a carriage return and line feed because text has been written on row 24. With LANG=C the
// character 0x82 falls back to a plain e, and hiding the cursor leaves no trace in the output.
TEST(PosixTerminal, DumbTerminalGetsNoSequences) {
    PtyRun run;
    run.environment = {"TERM=dumb", "LANG=C"};
    PtyResult result = runOnPty(run, [] {
        PosixPlatform platform(environ);
        std::string start = positionText(platform.cursorPosition());
        platform.scrollUp({1, 24}, 0x07);  // a start on the last row
        platform.storeCell({24, 1}, 'T', 0x07);
        platform.storeCell({24, 2}, 0x82, 0x07);
        platform.scrollUp({1, 24}, 0x07);  // a line end on the window bottom
        platform.storeCell({24, 1}, 'U', 0x07);
        platform.setCursorShape(hiddenCursor);
        platform.setCursorPosition({24, 2});
        return start;
    });
    EXPECT_EQ(result.report, "25,1");
    EXPECT_EQ(result.output, "Te\r\nU");
    EXPECT_TRUE(sameModes(result.before, result.after));
}

// The size and cursor of the screen that a run with both standard streams on /dev/null sees,
// and whether the controlling terminal's modes stayed as they were; run in the foreground or,
// in a process group of its own, in the background.
std::string runWithBothStreamsElsewhere(bool background) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return "no pipe";
    const pid_t pid = fork();
    if (pid == 0) {
        if (background) setpgid(0, 0);
        const int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(null, 1);
        const int tty = open("/dev/tty", O_RDONLY | O_NOCTTY);
        termios found{}, during{};
        tcgetattr(tty, &found);
        PosixPlatform platform(environ);
        tcgetattr(tty, &during);
        const ScreenSize size = platform.screenSize();
        std::string report = std::to_string(size.columns) + "x" + std::to_string(size.rows) +
                             " at " + positionText(platform.cursorPosition()) +
                             (sameModes(found, during) ? ", modes kept" : ", modes changed");
        const ssize_t ignored = write(pipeEnds[1], report.data(), report.size());
        (void)ignored;
        _exit(0);
    }
    close(pipeEnds[1]);
    int status = 0;
    waitpid(pid, &status, WUNTRACED);
    if (WIFSTOPPED(status)) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        return "stopped";
    }
    char report[64];
    const ssize_t count = read(pipeEnds[0], report, sizeof report);
    return std::string(report, static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
}

// Fixed: in the foreground, such a run took the terminal, sent it the position query and waited
// up to 200 ms for a terminal that does not answer, for a screen that shows nothing.
TEST(PosixTerminal, RunWithBothStreamsElsewhereLeavesTheTerminalAloneButForItsWidth) {
    for (const bool background : {false, true}) {
        SCOPED_TRACE(background ? "in the background" : "in the foreground");
        PtyRun run;
        run.columns = 30;
        run.positionReply = "";  // a terminal that does not answer
        const PtyResult result =
            runOnPty(run, [background] { return runWithBothStreamsElsewhere(background); });
        EXPECT_EQ(result.report, "30x25 at 25,1, modes kept");
        EXPECT_EQ(result.output, "");
        EXPECT_TRUE(sameModes(result.before, result.after));
    }
}

// A run with a scroll region and a hidden cursor that says "ready" and waits for a key.
std::string waitForASignal() {
    PosixPlatform platform(environ);
    platform.setBreakChecking(false);
    platform.cursorPosition();
    platform.scrollUp({1, 24}, 0x07);
    platform.setCursorShape(hiddenCursor);
    // This comes after the region and the hidden cursor are set, so a watcher that sees the word
    // knows both are in force.
    platform.writeStandardOutput("ready");
    platform.readKey();  // waits until a signal ends the process
    // Reached only if the key wait returns, which makes the report differ from the empty one a
    // signal leaves.
    return "not ended";
}

TEST(PosixTerminal, ModesAreRawDuringTheRunAndGivenBackAtEveryEnd) {
    for (int signalNumber : {SIGTERM, SIGHUP, SIGQUIT, SIGSEGV}) {
        SCOPED_TRACE(signalNumber);
        termios during{};
        PtyRun run;
        run.watch = [&, sent = false](int pid, int slave, const std::string& output) mutable {
            if (sent || output.find("ready") == std::string::npos) return;
            tcgetattr(slave, &during);
            kill(pid, signalNumber);
            sent = true;
        };
        PtyResult result = runOnPty(run, waitForASignal);
        EXPECT_EQ(during.c_lflag & (ECHO | ICANON | ISIG), 0u);
        ASSERT_TRUE(WIFSIGNALED(result.status));
        EXPECT_EQ(WTERMSIG(result.status), signalNumber);
        EXPECT_EQ(result.report, "");
        // The teletype text leaves the cursor after it, and the end gives it back there.
        EXPECT_TRUE(result.output.ends_with("ready\x18\x1b[r\x1b[5;6H\x1b[0 q\x1b[?25h"))
            << result.output;
        EXPECT_TRUE(sameModes(result.before, result.after));
    }

    PtyResult result;
    result = runOnPty({}, []() -> std::string {
        PosixPlatform platform(environ);
        platform.setCursorShape(hiddenCursor);
        platform.endProcess(3);
    });
    ASSERT_TRUE(WIFEXITED(result.status));
    EXPECT_EQ(WEXITSTATUS(result.status), 3);
    EXPECT_TRUE(result.output.ends_with("\x1b[?25l\x1b[0 q\x1b[?25h")) << result.output;
    EXPECT_TRUE(sameModes(result.before, result.after));
}

TEST(PosixTerminal, ContinueAfterAStopTakesTheRunsModeAgain) {
    termios afterContinue{};
    PtyRun run;
    run.watch = [&afterContinue, stage = 0](int pid, int slave, const std::string& output) mutable {
        if (stage == 0 && output.find("ready") != std::string::npos) {
            kill(pid, SIGSTOP);
            termios cooked{};
            tcgetattr(slave, &cooked);
            cooked.c_lflag |= ECHO | ICANON | ISIG;  // as a shell leaves it
            tcsetattr(slave, TCSANOW, &cooked);
            kill(pid, SIGCONT);
            stage = 1;
        } else if (stage == 1 && output.find("\x1b[1;24r\x1b[?25l") != std::string::npos) {
            tcgetattr(slave, &afterContinue);
            kill(pid, SIGTERM);
            stage = 2;
        }
    };
    PtyResult result = runOnPty(run, waitForASignal);
    EXPECT_EQ(afterContinue.c_lflag & (ECHO | ICANON | ISIG), 0u);
    EXPECT_TRUE(sameModes(result.before, result.after));
}

}  // namespace
}  // namespace platform::testing

// Signals from outside at every phase of a terminal run of build/arcsine, through a
// pseudo-terminal: the ending signals end the process by the signal itself (a shell shows
// 128 + n) with the terminal given back; SIGINT is the break key; a stop and a continue leave
// the terminal usable and the run going on.
//
// The computation between the entry and the result takes microseconds and reads nothing, so a
// signal cannot be aimed at it; it meets the same handlers as the phases around it.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <gtest/gtest.h>

#include "support/app/program_on_pty.h"
#include "support/process_state.h"
#include "support/program_run.h"

namespace app::testing {
namespace {

using platform::testing::keypadGivenBack;
using platform::testing::PtyControl;
using platform::testing::PtyRun;
using platform::testing::sameModes;

const std::string request = "PRESS ANY KEY TO CONTINUE", hit = "Hit any key to return to system";
const std::string result = "The arcsine( .5 )= .5235987755982989";

struct Phase {
    std::string name;
    std::vector<PtyStep> reach;  // the steps that lead into the phase
    std::string shown;           // the text that shows the program is in it
};

const Phase phases[] = {
    {"the entry", {{"Input x?", "12"}}, "12"},
    {"the final wait", {{"Input x?", "0.5\r"}}, request},
    {"the error wait", {{"Input x?", "1e308\r"}}, hit},
};

void expectTerminalGivenBack(const ScriptRun& run) {
    EXPECT_FALSE(run.result.timedOut);
    EXPECT_TRUE(sameModes(run.result.before, run.result.after));
    EXPECT_TRUE(screenGivenBack(run.result.output)) << run.result.output;
    EXPECT_TRUE(keypadGivenBack(run.result.output)) << run.result.output;
}

// The run starts on the last row, so that the text window scrolls in its scroll region.
TEST(ProgramSignals, EndingSignalsEndByTheSignalWithTheTerminalGivenBack) {
    PtyRun pty;
    pty.positionReply = "\x1b[25;1R";
    for (const Phase& phase : phases) {
        for (int signalNumber : {SIGTERM, SIGHUP, SIGQUIT}) {
            SCOPED_TRACE(phase.name + ", signal " + std::to_string(signalNumber));
            std::vector<PtyStep> steps = phase.reach;
            steps.push_back({phase.shown, "", signalNumber});
            ScriptRun run = runProgramOnPty(pty, steps);
            EXPECT_EQ(run.stepsDone, steps.size()) << run.result.output;
            EXPECT_NE(run.result.output.find("\x1b[1;24r"), std::string::npos);
            ASSERT_TRUE(WIFSIGNALED(run.result.status)) << run.result.status;
            EXPECT_EQ(WTERMSIG(run.result.status), signalNumber);
            expectTerminalGivenBack(run);
        }
    }
}

// SIGINT is Ctrl-Break: the break report in the entry; the final wait drops it and still
// waits for a key after a while; the error wait takes it as its key. Each ends with exit code 0.
TEST(ProgramSignals, InterruptIsTheBreakKey) {
    struct InterruptCase {
        const Phase& phase;
        bool waitsOn;                // after the signal, for a key
        std::vector<PtyStep> after;  // the steps after that
        bool breakReport;
    };
    const InterruptCase cases[] = {
        {phases[0], false, {{"*Break*", ""}, {hit, "k"}}, true},
        {phases[1], true, {{"", "k"}}, false},
        {phases[2], false, {}, false},
    };
    for (const InterruptCase& c : cases) {
        SCOPED_TRACE(c.phase.name);
        std::vector<PtyStep> steps = c.phase.reach;
        steps.push_back({c.phase.shown, "", SIGINT, c.waitsOn});
        steps.insert(steps.end(), c.after.begin(), c.after.end());
        ScriptRun run = runProgramOnPty({}, steps);
        EXPECT_EQ(run.stepsDone, steps.size()) << run.result.output;
        ASSERT_TRUE(WIFEXITED(run.result.status)) << run.result.status;
        EXPECT_EQ(WEXITSTATUS(run.result.status), 0);
        EXPECT_EQ(visibleText(run.result.output).find("12*Break*") != std::string::npos,
                  c.breakReport)
            << run.result.output;
        expectTerminalGivenBack(run);
    }
}

// Fixed: Ctrl-C typed while the program started ended it by SIGINT, without "*Break*".
// During the start-up, while the program waits for the answer to its position query, Ctrl-C
// typed ahead is the break key of the entry as any key typed ahead is a key, and a SIGINT from
// outside waits for the entry, the next read: neither ends the process by the signal.
TEST(ProgramSignals, BreakDuringTheStartUpReachesTheEntry) {
    struct StartUpCase {
        std::string name;
        std::string reply;  // the keys typed before the answer, and the answer
        std::vector<PtyStep> steps;
        std::string entry;
    };
    const std::string answer = "\x1b[5;1R";
    const StartUpCase cases[] = {
        {"12 and Ctrl-C typed ahead", "12\x03" + answer, {}, "Input x? 12*Break*"},
        {"a SIGINT before the answer",
         "",
         {{"\x1b[6n", "", SIGINT, true}, {"", answer}},
         "Input x? *Break*"},
    };
    for (const StartUpCase& c : cases) {
        SCOPED_TRACE(c.name);
        PtyRun pty;
        pty.positionReply = c.reply;
        std::vector<PtyStep> steps = c.steps;
        steps.push_back({"*Break*", ""});
        steps.push_back({hit, "k"});
        ScriptRun run = runProgramOnPty(pty, steps);
        EXPECT_EQ(run.stepsDone, steps.size()) << run.result.output;
        ASSERT_TRUE(WIFEXITED(run.result.status)) << run.result.status;
        EXPECT_EQ(WEXITSTATUS(run.result.status), 0);
        EXPECT_NE(visibleText(run.result.output).find(c.entry), std::string::npos)
            << run.result.output;
        expectTerminalGivenBack(run);
    }
}

// With standard input redirected no key record can carry the break: SIGINT ends the run as
// the break report does, "*Break*" at the cursor, exit code 0, the terminal given back, and no
// error wait, as after every break with a redirected stream.
template <const char* typed>
void inputFromAnOpenPipe() {
    int ends[2];
    if (pipe(ends) != 0) _exit(126);
    ssize_t ignored = write(ends[1], typed, std::strlen(typed));
    (void)ignored;
    dup2(ends[0], 0);
    close(ends[0]);  // the write end stays open: the program waits for more
}
constexpr char nothing[] = "", aNumber[] = "0.5\r";

TEST(ProgramSignals, InterruptWithRedirectedInputIsTheBreakReport) {
    const std::string title = "Calculate the arcsine(x)\r\n";
    const std::string requestLines = "\r\n" + request + "\r\n";
    const auto entry = testing_support::runInterruptedProgram("", {"Input x? ", SIGINT});
    EXPECT_EQ(entry.exitCode, 0);
    EXPECT_EQ(entry.output, title + "Input x? *Break*");
    const auto wait = testing_support::runInterruptedProgram("0.5\r", {requestLines, SIGINT});
    EXPECT_EQ(wait.exitCode, 0);
    EXPECT_EQ(wait.output,
              title + "Input x? 0.5\r\n" + result + " \r\n" + requestLines + "*Break*");

    // Sent from outside, or typed as Ctrl-C on the terminal, whose keyboard is not read.
    const std::tuple<void (*)(), std::string, int, std::string> onATerminal[] = {
        {inputFromAnOpenPipe<nothing>, "Input x?", SIGINT, ""},
        {inputFromAnOpenPipe<aNumber>, request, SIGINT, ""},
        {inputFromAnOpenPipe<nothing>, "Input x?", 0, "\x03"},
        {inputFromAnOpenPipe<aNumber>, request, 0, "\x03"},
    };
    for (const auto& [prepare, shown, signalNumber, keys] : onATerminal) {
        SCOPED_TRACE(shown + (keys.empty() ? ", SIGINT" : ", Ctrl-C typed"));
        ScriptRun run = runProgramOnPty({}, {{shown, keys, signalNumber}, {"Break*", ""}}, prepare);
        EXPECT_EQ(run.stepsDone, 2u) << run.result.output;
        // A cursor the entry showed is hidden before the report's first cell, not inside it.
        EXPECT_NE(run.result.output.find("*Break*"), std::string::npos) << run.result.output;
        ASSERT_TRUE(WIFEXITED(run.result.status)) << run.result.status;
        EXPECT_EQ(WEXITSTATUS(run.result.status), 0);
        EXPECT_EQ(run.result.output.find("Hit any key"), std::string::npos);
        expectTerminalGivenBack(run);
    }
}

// Standard output to a file under a file size limit of 0, the keyboard on the terminal: the
// first write of the dialogue raises SIGXFSZ, which ends the run by itself.
// Fixed: the signals the program did not catch (SIGXFSZ among them) left the terminal raw.
void outputToAFileWithoutRoom() {
    const rlimit none{0, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &none);
    char path[] = "/tmp/arcsine-file-size-XXXXXX";
    const int file = mkstemp(path);
    unlink(path);
    dup2(file, 1);
    close(file);
}

TEST(ProgramSignals, AFileSizeLimitEndsTheRunByItsSignalWithTheTerminalGivenBack) {
    ScriptRun run = runProgramOnPty({}, {{"\x1b[6n", "0.5\rk"}}, outputToAFileWithoutRoom);
    ASSERT_TRUE(WIFSIGNALED(run.result.status)) << run.result.status;
    EXPECT_EQ(WTERMSIG(run.result.status), SIGXFSZ);
    expectTerminalGivenBack(run);
}

// A signal ignored when the program starts (nohup ignores SIGHUP, a shell ignores SIGINT and
// SIGQUIT for a job in the background) stays ignored: the run goes on to its normal end.
void ignoreHangUpInterruptAndQuit() {
    for (int signalNumber : {SIGHUP, SIGINT, SIGQUIT}) std::signal(signalNumber, SIG_IGN);
}

TEST(ProgramSignals, SignalsIgnoredAtStartStayIgnored) {
    const std::vector<PtyStep> steps = {
        {"Input x?", "0.", SIGHUP}, {"0.", "", SIGINT}, {"", "5\r", SIGQUIT}, {request, "k"}};
    ScriptRun run = runProgramOnPty({}, steps, ignoreHangUpInterruptAndQuit);
    EXPECT_EQ(run.stepsDone, steps.size()) << run.result.output;
    ASSERT_TRUE(WIFEXITED(run.result.status)) << run.result.status;
    EXPECT_EQ(WEXITSTATUS(run.result.status), 0);
    EXPECT_NE(run.result.output.find(result), std::string::npos) << run.result.output;
    expectTerminalGivenBack(run);
}

bool raw(int slave) {
    termios modes{};
    tcgetattr(slave, &modes);
    return (modes.c_lflag & (ECHO | ICANON)) == 0;
}

// Half the number is typed, the stop and the continue come from outside, and the other half is
// typed after them. The shapes in force are those of the cursor when the stop came and when the
// rest of the number shows.
struct StopRun {
    termios whileStopped{};
    bool stoppedSeen = false;
    bool keypadLeftWhileStopped = false;
    bool rawAfter = false;
    std::string shapeBefore, shapeAfter;
    ScriptRun run;
};

// keysFirst are typed before the number.
StopRun stopAndContinue(bool asJob, const std::string& keysFirst = "") {
    StopRun stop;
    PtyRun pty;
    pty.asJob = asJob;
    int stage = 0;
    std::size_t searchFrom = 0, typedAt = 0;
    pty.drive = [&](const PtyControl& control, const std::string& output) {
        auto shows = [&](const std::string& text) {
            std::size_t found = output.find(text, searchFrom);
            if (found != std::string::npos) searchFrom = found + text.size();
            return found != std::string::npos;
        };
        switch (stage) {
            case 0:
                if (shows("Input x?")) control.type(keysFirst + "0."), stage = 1;
                break;
            case 1:
                if (shows("0.")) {
                    stop.shapeBefore = cursorShapeInForce(output);
                    kill(control.pid, SIGTSTP);
                    stage = 2;
                }
                break;
            case 2:  // a job stops; a process group the kernel does not stop takes the signal
                     // and waits for the rest of the number
                if (testing_support::stopped(control.pid)) {
                    stop.stoppedSeen = true;
                    stop.keypadLeftWhileStopped = keypadGivenBack(output);
                    tcgetattr(control.slave, &stop.whileStopped);
                    termios cooked = stop.whileStopped;
                    cooked.c_lflag |= ECHO | ICANON | ISIG;  // as a shell leaves it
                    tcsetattr(control.slave, TCSANOW, &cooked);
                    kill(control.pid, SIGCONT);
                    stage = 3;
                } else if (!asJob && !testing_support::signalPending(control.pid, SIGTSTP) &&
                           testing_support::waitsForInputWithoutLimit(control.pid)) {
                    stage = 3;
                }
                break;
            case 3:
                if (raw(control.slave)) {
                    stop.rawAfter = true;
                    typedAt = output.size();
                    control.type("5");
                    stage = 4;
                }
                break;
            case 4:  // the 5 shows, and the program waits for more
                if (visibleText(output.substr(typedAt)).find('5') != std::string::npos &&
                    testing_support::waitsForInputWithoutLimit(control.pid)) {
                    stop.shapeAfter = cursorShapeInForce(output);
                    control.type("\r");
                    stage = 5;
                }
                break;
            case 5:
                if (shows(request)) control.type("k"), stage = 6;
                break;
        }
    };
    stop.run = runProgramOnPty(pty, {});
    stop.run.stepsDone = static_cast<std::size_t>(stage);
    return stop;
}

// After the stop, stopped or not, the run is back in its raw mode and cursor shape and goes on
// to its end.
void expectTheRunWentOnInItsMode(const StopRun& stop) {
    EXPECT_TRUE(stop.rawAfter);
    EXPECT_EQ(stop.run.stepsDone, 6u) << stop.run.result.output;
    EXPECT_EQ(stop.shapeAfter, stop.shapeBefore) << stop.run.result.output;
    ASSERT_TRUE(WIFEXITED(stop.run.result.status));
    EXPECT_EQ(WEXITSTATUS(stop.run.result.status), 0);
    EXPECT_NE(stop.run.result.output.find(result), std::string::npos) << stop.run.result.output;
    expectTerminalGivenBack(stop.run);
}

// Fixed: a run stopped in insert mode came back with the terminal's default cursor shape.
TEST(ProgramSignals, StopAndContinueLeaveTheTerminalUsable) {
    const std::pair<std::string, std::string> modes[] = {
        {"overwrite mode", ""}, {"insert mode", "\x1b[2~"},  // the Insert key
    };
    for (const auto& [name, keysFirst] : modes) {
        SCOPED_TRACE(name);
        StopRun stop = stopAndContinue(true, keysFirst);
        EXPECT_TRUE(stop.stoppedSeen);
        EXPECT_TRUE(sameModes(stop.run.result.before, stop.whileStopped));
        // The keypad as found while stopped.
        EXPECT_TRUE(stop.keypadLeftWhileStopped);
        expectTheRunWentOnInItsMode(stop);
    }
}

// Started as the leader of its session (as by setsid), the program's process group has no
// parent in the session, and the kernel drops the stop: the run goes on in its raw mode.
TEST(ProgramSignals, AStopThatDoesNotStopLeavesTheRunsMode) {
    StopRun stop = stopAndContinue(false);
    EXPECT_FALSE(stop.stoppedSeen);
    expectTheRunWentOnInItsMode(stop);
}

}  // namespace
}  // namespace app::testing

// Faults of the outside world around build/arcsine, each with the outcome it must have: lost
// output leaves the dialogue going on to exit code 0; a standard input that cannot be read is
// a run-time error, not a hang; a missing or silent or unknown terminal still gives the whole
// dialogue; the terminal's size is read once, at start-up.
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <gtest/gtest.h>

#include "support/app/program_on_pty.h"
#include "support/program_run.h"
#include "support/tmux.h"

namespace app::testing {
namespace {

using platform::testing::PtyRun;
using platform::testing::sameModes;
using testing_support::runPreparedProgram;

const std::string title = "Calculate the arcsine(x)\r\n";
const std::string request = "PRESS ANY KEY TO CONTINUE";
const std::string typicalRun =
    title + "Input x? 0.5\r\nThe arcsine( .5 )= .5235987755982989 \r\n\r\n" + request + "\r\n";
const std::string inputUnreadable =
    title + "Input x? \r\nDevice I/O error in module QUORVEL  at address 0001:0020\r\n";

void closeOutput() {
    close(1);
}
void brokenPipe() {
    int ends[2];
    if (pipe(ends) != 0) _exit(126);
    dup2(ends[1], 1);
    close(ends[0]);
    close(ends[1]);
}
void fullDevice() {
    int full = open("/dev/full", O_WRONLY);
    dup2(full, 1);
    close(full);
}
void closeInput() {
    close(0);
}
// Reading a descriptor open for writing only fails with EBADF.
void writeOnlyInput() {
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 0);
    close(null);
}

// The output is lost and the dialogue goes on to its end, not ended by SIGPIPE; at the end a
// failure is said on standard error with exit code 1, while a reader that went away is none.
// Fixed: a failed write to standard output was a failure reported as success.
TEST(ProgramFaults, LostOutputIsSaidAtTheEnd) {
    struct Fault {
        const char* name;
        void (*prepare)();
        std::string errors;
        int exitCode;
    };
    const Fault faults[] = {
        {"standard output closed", closeOutput, "arcsine: standard output: Bad file descriptor\n",
         1},
        {"a broken pipe", brokenPipe, "", 0},
        {"a full device", fullDevice, "arcsine: standard output: No space left on device\n", 1},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        const auto run = runPreparedProgram("0.5\rk", fault.prepare);
        EXPECT_EQ(run.termSignal, 0);
        EXPECT_EQ(run.exitCode, fault.exitCode);
        EXPECT_EQ(run.output, "");
        EXPECT_EQ(run.errors, fault.errors);
    }
}

// A standard input that cannot be read is the critical error of its condition (a directory is
// in the end-to-end tests); a closed one is not mistaken for anything the program opened.
TEST(ProgramFaults, UnreadableInputIsARunTimeError) {
    const std::pair<const char*, void (*)()> faults[] = {
        {"standard input closed", closeInput},
        {"standard input open for writing only", writeOnlyInput},
    };
    for (const auto& [name, prepare] : faults) {
        SCOPED_TRACE(name);
        const auto run = runPreparedProgram("", prepare);
        EXPECT_EQ(run.termSignal, 0);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.output, inputUnreadable);
    }
}

// Every redirected run of the tests has no controlling terminal; this one also has the break.
TEST(ProgramFaults, NoTerminalAtAll) {
    EXPECT_EQ(runPreparedProgram("0.5\rk", nullptr).output, typicalRun);
    const auto run = runPreparedProgram("1\x03", nullptr);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, title + "Input x? *Break*");  // the entry echoes nowhere
}

// On a terminal: the same faults of the standard streams, with the terminal as screen and
// keyboard. The keys are typed once the program has asked where the cursor is, that is once
// its raw mode is on.
TEST(ProgramFaults, ClosedStreamsOnATerminal) {
    // The output is lost, which the exit code says; the keys still come from the terminal.
    ScriptRun output = runProgramOnPty({}, {{"\x1b[6n", "0.5\rk"}}, closeOutput);
    EXPECT_FALSE(output.result.timedOut);
    ASSERT_TRUE(WIFEXITED(output.result.status));
    EXPECT_EQ(WEXITSTATUS(output.result.status), 1);
    EXPECT_EQ(output.result.output.find("Calculate"), std::string::npos) << output.result.output;
    EXPECT_TRUE(sameModes(output.result.before, output.result.after));

    // The closed input is not the terminal: its report ends the run at once, no error wait.
    ScriptRun input = runProgramOnPty({}, {}, closeInput);
    EXPECT_FALSE(input.result.timedOut);
    ASSERT_TRUE(WIFEXITED(input.result.status));
    EXPECT_EQ(WEXITSTATUS(input.result.status), 0);
    EXPECT_NE(input.result.output.find("Device I/O error in module QUORVEL"), std::string::npos)
        << input.result.output;
    EXPECT_EQ(input.result.output.find("Hit any key"), std::string::npos);
    EXPECT_TRUE(sameModes(input.result.before, input.result.after));
    EXPECT_TRUE(screenGivenBack(input.result.output));
}

// The request is looked for by its first word, which a narrow screen does not break.
const std::vector<PtyStep> typicalKeys = {{"Input x?", "0.5\r"}, {"PRESS", "k"}};

ScriptRun expectTypicalRun(const PtyRun& pty, const std::vector<PtyStep>& steps = typicalKeys) {
    ScriptRun run = runProgramOnPty(pty, steps);
    EXPECT_FALSE(run.result.timedOut);
    EXPECT_EQ(run.stepsDone, steps.size()) << run.result.output;
    EXPECT_TRUE(WIFEXITED(run.result.status) && WEXITSTATUS(run.result.status) == 0)
        << run.result.status;
    EXPECT_TRUE(sameModes(run.result.before, run.result.after));
    EXPECT_TRUE(screenGivenBack(run.result.output)) << run.result.output;
    return run;
}

// A terminal that never answers the position query: after the bounded wait the first output
// goes to the last row, and the dialogue is the usual one.
TEST(ProgramFaults, ATerminalThatNeverAnswers) {
    PtyRun pty;
    pty.positionReply = "";
    ScriptRun run = expectTypicalRun(pty);
    EXPECT_NE(run.result.output.find(".5235987755982989"), std::string::npos);
}

// TERM unset or "dumb" is written as plain lines, without a single control sequence; a name the
// program does not know gets the few sequences every terminal of the VT family takes.
TEST(ProgramFaults, TermUnsetDumbOrUnknown) {
    const std::pair<const char*, bool> terms[] = {
        {"TERM", false}, {"TERM=dumb", false}, {"TERM=no-such-terminal", true}};
    for (const auto& [entry, sequences] : terms) {
        SCOPED_TRACE(entry);
        PtyRun pty;
        pty.environment = {entry, "LANG=C.UTF-8"};
        ScriptRun run = expectTypicalRun(pty);
        EXPECT_EQ(run.result.output.find('\x1b') != std::string::npos, sequences)
            << run.result.output;
        EXPECT_NE(run.result.output.find("The arcsine( .5 )= .5235987755982989"), std::string::npos)
            << run.result.output;
    }
}

// A resize during the entry (SIGWINCH) neither ends nor disturbs the run: the size is read at
// start-up, so the run sends the very bytes of a run without the resize.
// The number is typed in two halves; the resize, when asked for, comes between them.
ScriptRun typeInTwoHalves(bool resize) {
    PtyRun pty;
    std::size_t searchFrom = 0;
    int stage = 0;
    pty.drive = [&](const platform::testing::PtyControl& control, const std::string& out) {
        auto shows = [&](const std::string& text) {
            std::size_t found = out.find(text, searchFrom);
            if (found != std::string::npos) searchFrom = found + text.size();
            return found != std::string::npos;
        };
        if (stage == 0 && shows("Input x?")) {
            control.type("0.");
            stage = 1;
        } else if (stage == 1 && shows("0.")) {
            winsize size{};
            size.ws_row = 10;
            size.ws_col = 30;
            if (resize && ioctl(control.slave, TIOCSWINSZ, &size) != 0) return;
            control.type("5\r");
            stage = 2;
        } else if (stage == 2 && shows(request)) {
            control.type("k");
            stage = 3;
        }
    };
    ScriptRun run = runProgramOnPty(pty, {});
    run.stepsDone = static_cast<std::size_t>(stage);
    return run;
}

TEST(ProgramFaults, AResizeDuringTheEntry) {
    const ScriptRun unresized = typeInTwoHalves(false), resized = typeInTwoHalves(true);
    EXPECT_EQ(resized.stepsDone, 3u) << resized.result.output;
    ASSERT_TRUE(WIFEXITED(resized.result.status));
    EXPECT_EQ(WEXITSTATUS(resized.result.status), 0);
    EXPECT_EQ(resized.result.output, unresized.result.output);
}

// Narrow, wide and short terminals: the rows a person sees during the final wait, the run's
// bytes up to the request replayed in a terminal emulator of the same size, for a run that
// starts at the top left of a cleared screen. On 2 rows the text window is row 1 alone.
TEST(ProgramFaults, NarrowWideAndShortTerminals) {
    if (!testing_support::Tmux::available()) GTEST_SKIP() << "tmux is not installed";
    struct SizeCase {
        int columns, rows;
        std::vector<std::string> shown;  // from row 1; the rest are empty
    };
    const SizeCase cases[] = {
        {20,
         25,
         {"Calculate the arcsin", "e(x)", "Input x? 0.5",
          "The arcsine( .5 )=", " .5235987755982989", "", "PRESS ANY KEY TO CON", "TINUE"}},
        {200,
         25,
         {"Calculate the arcsine(x)", "Input x? 0.5", "The arcsine( .5 )= .5235987755982989", "",
          request}},
        {80, 2, {request}},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.columns) + " x " + std::to_string(c.rows));
        PtyRun pty;
        pty.columns = c.columns;
        pty.rows = c.rows;
        pty.positionReply = "\x1b[1;1R";
        std::string output = expectTypicalRun(pty).result.output;
        // The emulator would answer the position query itself.
        const std::size_t query = output.find("\x1b[6n");
        ASSERT_NE(query, std::string::npos);
        output = output.substr(query + 4, output.rfind("INUE") + 4 - (query + 4));
        testing_support::Tmux tmux;
        ASSERT_TRUE(tmux.show(c.columns, "\x1b[H\x1b[2J" + output, c.rows));
        std::vector<std::string> rows = c.shown;
        rows.resize(static_cast<std::size_t>(c.rows));
        std::string expected;
        for (const std::string& row : rows) expected += row + "\n";
        EXPECT_EQ(tmux.pane(), expected);
    }
}

}  // namespace
}  // namespace app::testing

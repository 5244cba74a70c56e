// Every way a terminal run of build/arcsine can be ended or stopped from outside, at every
// phase of the run, as SQLite's fault loops inject a fault at every step: each row is an ending
// (a signal whose default ends a process, the break, a stop, a hang-up), a phase and a terminal
// (one whose keypad the run leaves alone, and mlterm's, which it puts in transmit mode), and
// each checks the exit status, the bytes written (none twice, none but the give-back after the
// signal) and the terminal as found. A row's bytes are held to those of the same run without
// the ending.
//
// Fixed: a hang-up with SIGHUP ignored spun for ever instead of ending the run.
// Fixed: the signals the program did not catch (SIGUSR1, SIGXFSZ, ...) left the terminal raw.
// Fixed: SIGTTIN and SIGTTOU stopped the run with the terminal raw.
// Fixed: a continue after a stop left the terminal's default cursor shape, not the run's.
// Fixed: after a stop, lines written meanwhile scrolled the screen and the run typed on the wrong
// row.
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <map>
#include <regex>

#include <gtest/gtest.h>

#include "support/app/program_on_pty.h"
#include "support/process_state.h"
#include "support/syscall_hold.h"

namespace app::testing {
namespace {

using platform::testing::keypadGivenBack;
using platform::testing::PtyControl;
using platform::testing::PtyResult;
using platform::testing::PtyRun;
using platform::testing::sameModes;
using testing_support::signalPending;
using testing_support::waitsForInputWithoutLimit;

enum class Outcome {
    endsBySignal,  // the process ends by the signal itself
    breaks,        // SIGINT is the break key: the run goes on to its end
    stops,         // stopped with the terminal given back, then continued to its end
    hangsUp,       // the terminal goes away: the run ends as by SIGHUP
    none           // the run without an ending, whose bytes the rows are held to
};

struct Ending {
    std::string name;
    int signal = 0;  // 0: the terminal is hung up
    Outcome outcome = Outcome::none;
    bool hangUpIgnored = false;  // started with SIGHUP ignored, as under nohup
};

// How the phase is reached: the program waits for a key; or it has read the Enter that ends
// the number and not yet acted on it; or it is held in the write that follows, the terminal's
// output being suspended.
enum class Aim { waiting, afterRead, heldWrite };

struct Phase {
    std::string name;
    std::string keys;   // typed at the prompt
    std::string shown;  // then shown
    Aim aim;
    std::string enter;  // typed once the phase is aimed at
    // The last key has been read and the terminal is being given back: SIGINT ends the run
    // like the other ending signals, and a hang-up may find the run done.
    bool atTheEnd = false;
};

const std::string prompt = "Input x?";

const Phase phases[] = {
    {"StartUp", "", "", Aim::heldWrite, ""},
    {"Prompt", "", prompt, Aim::waiting, ""},
    {"Typing", "0.", "0.", Aim::waiting, ""},
    {"Conversion", "0.5", "0.5", Aim::afterRead, "\r"},
    {"Result", "0.5", "0.5", Aim::heldWrite, "\r"},
    {"FinalWait", "0.5\r", "PRESS ANY KEY", Aim::waiting, ""},
    {"ErrorWait", "1e308\r", "Hit any key", Aim::waiting, ""},
    {"FatalReport", "1e308", "1e308", Aim::heldWrite, "\r"},
    {"GiveBack", "0.5\r", "PRESS ANY KEY", Aim::heldWrite, "k", true},
};

std::vector<Ending> endings() {
    std::vector<Ending> all = {
        {"TERM", SIGTERM, Outcome::endsBySignal},
        {"HUP", SIGHUP, Outcome::endsBySignal},
        {"QUIT", SIGQUIT, Outcome::endsBySignal},
        {"USR1", SIGUSR1, Outcome::endsBySignal},
        {"USR2", SIGUSR2, Outcome::endsBySignal},
        {"ALRM", SIGALRM, Outcome::endsBySignal},
        {"VTALRM", SIGVTALRM, Outcome::endsBySignal},
        {"PROF", SIGPROF, Outcome::endsBySignal},
        {"XCPU", SIGXCPU, Outcome::endsBySignal},
        {"XFSZ", SIGXFSZ, Outcome::endsBySignal},
        {"SYS", SIGSYS, Outcome::endsBySignal},
        {"TRAP", SIGTRAP, Outcome::endsBySignal},
        {"STKFLT", SIGSTKFLT, Outcome::endsBySignal},
        {"PWR", SIGPWR, Outcome::endsBySignal},
        {"IO", SIGIO, Outcome::endsBySignal},
        {"SEGV", SIGSEGV, Outcome::endsBySignal},
        {"BUS", SIGBUS, Outcome::endsBySignal},
        {"FPE", SIGFPE, Outcome::endsBySignal},
        {"ILL", SIGILL, Outcome::endsBySignal},
        {"ABRT", SIGABRT, Outcome::endsBySignal},
        {"RTMIN", SIGRTMIN, Outcome::endsBySignal},
        {"RTMAX", SIGRTMAX, Outcome::endsBySignal},
        {"INT", SIGINT, Outcome::breaks},
        {"TSTP", SIGTSTP, Outcome::stops},
        {"TTIN", SIGTTIN, Outcome::stops},
        {"TTOU", SIGTTOU, Outcome::stops},
        {"HangUp", 0, Outcome::hangsUp},
        {"HangUpWithHupIgnored", 0, Outcome::hangsUp, true},
    };
    return all;
}

// The keypad's modes as the run sends them: taken first, before the position query, given
// back last, after the cursor is shown at the end.
struct KeypadModes {
    std::string on, off;
};

// The terminal the run is told it has, and the keypad's modes the run must send there.
struct TerminalUsed {
    std::string name;
    std::vector<std::string> environment;
    KeypadModes keypad;
};

const TerminalUsed terminalsUsed[] = {
    {"", {"TERM=xterm", "LANG=C.UTF-8"}, {}},
    {"InMlterm", {"TERM=mlterm", "LANG=C.UTF-8"}, {"\x1b[?1h\x1b=", "\x1b[?1l\x1b>"}},
};

struct Row {
    Ending ending;
    Phase phase;
    TerminalUsed terminal;
};

// What the driver saw: whether it reached the phase, and the terminal's modes while the run
// was stopped.
struct Seen {
    bool aimed = false;
    bool stopped = false;
    termios modesWhileStopped{};
};

// Leads the run into the phase, ends or stops it there, and types Enter at every later wait
// for a key until the run ends.
class RowDriver {
  public:
    RowDriver(const Row& row, Seen& seen) : row_(row), seen_(seen) {}

    void operator()(const PtyControl& control, const std::string& output) {
        switch (stage_) {
            case Stage::start:
                return start(control, output);
            case Stage::reach:
                return reach(control, output);
            case Stage::held:
                if (testing_support::waitsToWrite(control.pid)) act(control);
                return;
            case Stage::acted:
                return whileStopping(control);
            case Stage::finish:
                return finish(control);
        }
    }

  private:
    enum class Stage { start, reach, held, acted, finish };

    const Phase& phase() const { return row_.phase; }

    void start(const PtyControl& control, const std::string& output) {
        if (phase().keys.empty() && phase().aim == Aim::heldWrite) {
            stage_ = Stage::held;  // the output is held from the start
            return;
        }
        if (output.find(prompt) == std::string::npos || !waitsForInputWithoutLimit(control.pid))
            return;
        promptAt_ = output.find(prompt);
        control.type(phase().keys);
        stage_ = Stage::reach;
    }

    void reach(const PtyControl& control, const std::string& output) {
        if (output.find(phase().shown, promptAt_) == std::string::npos ||
            !waitsForInputWithoutLimit(control.pid))
            return;
        switch (phase().aim) {
            case Aim::waiting:
                return act(control);
            case Aim::heldWrite:
                tcflow(control.slave, TCOOFF);
                control.type(phase().enter);
                stage_ = Stage::held;
                return;
            case Aim::afterRead: {
                testing_support::SyscallHold hold(control.pid);
                control.type(phase().enter);
                if (hold.untilReadReturns()) return act(control);
                control.hangUp();  // not reached: the run ends, and the row fails
                return;
            }
        }
    }

    void act(const PtyControl& control) {
        seen_.aimed = true;
        const Ending& ending = row_.ending;
        if (ending.outcome == Outcome::hangsUp) {
            control.hangUp();
        } else if (ending.signal != 0) {
            kill(control.pid, ending.signal);
        }
        if (ending.outcome != Outcome::hangsUp) tcflow(control.slave, TCOON);
        stage_ = ending.outcome == Outcome::stops ? Stage::acted : Stage::finish;
    }

    void whileStopping(const PtyControl& control) {
        if (!testing_support::stopped(control.pid)) return;
        seen_.stopped = true;
        tcgetattr(control.slave, &seen_.modesWhileStopped);
        kill(control.pid, SIGCONT);
        stage_ = Stage::finish;
    }

    // Each key is typed once the program has read the one before and waits again.
    void finish(const PtyControl& control) {
        const Ending& ending = row_.ending;
        if (ending.outcome == Outcome::hangsUp || ending.outcome == Outcome::endsBySignal) return;
        const long read = testing_support::bytesRead(control.pid);
        if (read == readBeforeKey_ || !waitsForInputWithoutLimit(control.pid)) return;
        if (ending.signal != 0 && signalPending(control.pid, ending.signal)) return;
        readBeforeKey_ = read;
        control.type("\r");
    }

    const Row& row_;
    Seen& seen_;
    Stage stage_ = Stage::start;
    std::size_t promptAt_ = 0;
    long readBeforeKey_ = -1;
};

void ignoreHangUp() {
    std::signal(SIGHUP, SIG_IGN);
}

struct RowRun {
    PtyResult result;
    Seen seen;
};

RowRun runRow(const Row& row) {
    RowRun run;
    PtyRun pty;
    pty.asJob = row.ending.outcome == Outcome::stops;
    pty.outputHeld = row.phase.aim == Aim::heldWrite && row.phase.keys.empty();
    // The crash signals here come from outside. A sanitizer build finds its own handlers for
    // them at the start, and a signal that waits until the run gives them back would be
    // reported as a crash instead of ending the process.
    pty.environment = row.terminal.environment;
    pty.environment.push_back("ASAN_OPTIONS=handle_segv=0:handle_sigbus=0:handle_sigfpe=0");
    RowDriver driver(row, run.seen);
    pty.drive = [&driver](const PtyControl& control, const std::string& output) {
        driver(control, output);
    };
    run.result = runProgramOnPty(pty, {}, row.ending.hangUpIgnored ? ignoreHangUp : nullptr).result;
    return run;
}

// The bytes of the phase's run without an ending in the row's terminal, made once.
const std::string& undisturbedOutput(const Row& row) {
    static std::map<std::string, std::string> outputs;
    const std::string key = row.phase.name + row.terminal.name;
    auto found = outputs.find(key);
    if (found == outputs.end()) {
        static const Ending none{"None"};
        const RowRun run = runRow({none, row.phase, row.terminal});
        found = outputs.emplace(key, run.result.output).first;
    }
    return found->second;
}

std::string quoted(const std::string& text) {
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    return std::regex_replace(text, special, R"(\$&)");
}

// The keypad's modes from the run's undisturbed bytes.
KeypadModes keypadModesOf(const std::string& undisturbed) {
    const std::string shown = "\x1b[?25h";
    return {undisturbed.substr(0, undisturbed.find("\x1b[6n")),
            undisturbed.substr(undisturbed.rfind(shown) + shown.size())};
}

// What the signal path writes when it gives the terminal back: CAN, which ends a sequence cut
// short; the full screen as scroll region and the cursor placed again; the cursor's shape (where
// the terminal has a control for it) and the cursor shown; the keypad's mode last.
std::string giveBackPattern(const KeypadModes& keypad) {
    return "\x18(\x1b\\[r(\x1b\\[[0-9]+;[0-9]+H)?)?((\x1b\\[[0-9;? ]*[@-~])?\x1b\\[\\?25h)?" +
           quoted(keypad.off);
}

// After a continue: the scroll region, the cursor's shape (as given), the hidden cursor and the
// keypad's mode again; lazy, the shortest of these that fits.
std::string resumePattern(const KeypadModes& keypad, const std::string& shape, bool lazy) {
    const std::string optional = lazy ? "??" : "?";
    return "(\x1b\\[[0-9]+;[0-9]+r)" + optional + shape + "(\x1b\\[\\?25l)" + optional +
           quoted(keypad.on);
}

// Where the bytes after a continue part from the undisturbed ones: the start of the unit there.
std::size_t partingPoint(const std::string& after, const std::string& undisturbed) {
    const std::size_t common = static_cast<std::size_t>(
        std::mismatch(after.begin(), after.end(), undisturbed.begin(), undisturbed.end()).first -
        after.begin());
    const std::size_t unit = after.rfind('\x1b', common);
    return unit == std::string::npos ? common : unit;
}

// The bytes after a continue, where the cursor is placed anew once before the next output:
// without that placement, found where they part from the undisturbed bytes.
std::string withoutPlacementAnew(const std::string& after, const std::string& undisturbed) {
    const std::size_t from = partingPoint(after, undisturbed);
    static const std::regex placement("^\x1b\\[[0-9]+;[0-9]+H");
    std::smatch match;
    const std::string rest = after.substr(from);
    if (!std::regex_search(rest, match, placement)) return after;
    return after.substr(0, from) + match.suffix().str();
}

// The rows the run has written, drawn again at the first output after a continue: each row
// placed at its start (the first one's placement may be the placement anew) and erased, then
// its glyphs, the blank cells passed over by placements, and the cursor placed back. A row's
// placements never stand before an erase, which starts the next row: the rows read as a whole.
const std::string rowCells = "([^\x1b]|\x1b\\[[0-9]+;[0-9]+H(?!\x1b\\[2K))*";
const std::regex repaintedRows("(\x1b\\[[0-9]+;1H)?\x1b\\[2K" + rowCells +
                               "(\x1b\\[[0-9]+;1H\x1b\\[2K" + rowCells + ")*");

// The bytes after a continue without the rows drawn again where they part from the undisturbed
// bytes. The last row's glyphs and placements may run on into the undisturbed bytes that follow:
// the rows end where the rest is the undisturbed run's.
std::string withoutRepaint(const std::string& after, const std::string& undisturbed) {
    const std::size_t from = partingPoint(after, undisturbed);
    std::smatch rows;
    if (!std::regex_search(after.begin() + static_cast<std::ptrdiff_t>(from), after.end(), rows,
                           repaintedRows, std::regex_constants::match_continuous)) {
        return after;
    }
    const std::string head = after.substr(0, from);
    for (std::size_t end = from + static_cast<std::size_t>(rows.length(0)); end > from; --end) {
        std::string rest = head + after.substr(end);
        if (rest == undisturbed &&
            std::regex_match(after.substr(from, end - from), repaintedRows)) {
            return rest;
        }
    }
    return after;
}

void expectTerminalAsFound(const PtyResult& result) {
    EXPECT_TRUE(sameModes(result.before, result.after));
    EXPECT_TRUE(screenGivenBack(result.output)) << result.output;
    EXPECT_TRUE(keypadGivenBack(result.output)) << result.output;
}

// The bytes up to the signal are the undisturbed run's; after it, only the give-back. A signal
// that came while the terminal was given back waits until it is.
void expectCutShort(const std::string& output, const std::string& undisturbed,
                    const KeypadModes& keypad) {
    if (output == undisturbed) return;
    std::smatch match;
    ASSERT_TRUE(std::regex_search(output, match, std::regex(giveBackPattern(keypad) + "$")))
        << output;
    EXPECT_TRUE(undisturbed.starts_with(match.prefix().str())) << output;
}

// The bytes are the undisturbed run's, with the give-back and the taking again between them:
// the terminal as found while the run is stopped, and the cursor's shape again after it, then
// the run's rows drawn again at its next output. A stop that came while the terminal was given
// back waits until it is.
void expectStoppedBetween(const std::string& output, const std::string& undisturbed,
                          const KeypadModes& keypad) {
    if (output == undisturbed) return;
    std::smatch giveBack;
    ASSERT_TRUE(std::regex_search(output, giveBack, std::regex(giveBackPattern(keypad)))) << output;
    const std::string before = giveBack.prefix().str();
    EXPECT_TRUE(screenGivenBack(before + giveBack.str())) << output;
    EXPECT_TRUE(keypadGivenBack(before + giveBack.str())) << output;
    // The give-back showed the default shape: any other comes back.
    const std::string shape = cursorShapeInForce(before);
    const std::string shapeAgain = shape == "\x1b[0 q" ? "" : quoted(shape);
    // The resume may write nothing, and the run's next bytes may look like it: the bytes hold
    // when they are the undisturbed run's with the resume read either way.
    const std::string after = giveBack.suffix().str();
    std::vector<std::string> readings;
    for (const bool lazy : {false, true}) {
        std::smatch resume;
        ASSERT_TRUE(std::regex_search(after, resume,
                                      std::regex(resumePattern(keypad, shapeAgain, lazy)),
                                      std::regex_constants::match_continuous))
            << output;
        const std::string rest = undisturbed.substr(before.size());
        readings.push_back(before +
                           withoutRepaint(withoutPlacementAnew(resume.suffix().str(), rest), rest));
    }
    EXPECT_NE(std::find(readings.begin(), readings.end(), undisturbed), readings.end()) << output;
}

// Each text of the dialogue shows once at most.
void expectNoTextTwice(const std::string& output) {
    const std::string text = visibleText(output);
    for (const char* line : {"Calculate the arcsine", prompt.c_str(), "The arcsine(",
                             "PRESS ANY KEY", "Hit any key", "*Break*"}) {
        const std::size_t first = text.find(line);
        EXPECT_TRUE(first == std::string::npos || text.find(line, first + 1) == std::string::npos)
            << line << " twice in " << text;
    }
}

void expectEndedByHangUp(int status, bool atTheEnd) {
    const bool bySignal = WIFSIGNALED(status) && WTERMSIG(status) == SIGHUP;
    const bool byStatus = WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGHUP;
    const bool done = atTheEnd && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    EXPECT_TRUE(bySignal || byStatus || done) << status;
}

void expectExitedWithZero(int status) {
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

Outcome expectedOutcome(const Row& row) {
    const bool breakEnds = row.ending.outcome == Outcome::breaks && row.phase.atTheEnd;
    return breakEnds ? Outcome::endsBySignal : row.ending.outcome;
}

class ProgramEndings : public ::testing::TestWithParam<Row> {};

TEST_P(ProgramEndings, TerminalAsFoundAndNoByteTwice) {
    const Row& row = GetParam();
    const std::string& undisturbed = undisturbedOutput(row);
    const KeypadModes& keypad = row.terminal.keypad;
    const KeypadModes sent = keypadModesOf(undisturbed);
    ASSERT_EQ(sent.on, keypad.on) << undisturbed;
    ASSERT_EQ(sent.off, keypad.off) << undisturbed;
    const RowRun run = runRow(row);
    const PtyResult& result = run.result;
    ASSERT_TRUE(run.seen.aimed) << "not aimed: the phase was not reached\n" << result.output;
    ASSERT_FALSE(result.timedOut) << result.output;
    expectNoTextTwice(result.output);
    switch (expectedOutcome(row)) {
        case Outcome::endsBySignal:
            ASSERT_TRUE(WIFSIGNALED(result.status)) << result.status;
            EXPECT_EQ(WTERMSIG(result.status), row.ending.signal);
            expectTerminalAsFound(result);
            expectCutShort(result.output, undisturbed, keypad);
            break;
        case Outcome::breaks:
            expectExitedWithZero(result.status);
            expectTerminalAsFound(result);
            break;
        case Outcome::stops:
            ASSERT_TRUE(run.seen.stopped);
            EXPECT_TRUE(sameModes(result.before, run.seen.modesWhileStopped));
            expectExitedWithZero(result.status);
            expectTerminalAsFound(result);
            expectStoppedBetween(result.output, undisturbed, keypad);
            break;
        case Outcome::hangsUp:  // the terminal is gone: its modes are no one's any more
            expectEndedByHangUp(result.status, row.phase.atTheEnd);
            EXPECT_TRUE(undisturbed.starts_with(result.output)) << result.output;
            break;
        case Outcome::none:
            break;
    }
}

std::vector<Row> rows() {
    std::vector<Row> all;
    for (const TerminalUsed& terminal : terminalsUsed) {
        for (const Ending& ending : endings()) {
            for (const Phase& phase : phases) all.push_back({ending, phase, terminal});
        }
    }
    return all;
}

std::string rowName(const ::testing::TestParamInfo<Row>& row) {
    return row.param.ending.name + "_at" + row.param.phase.name + row.param.terminal.name;
}

INSTANTIATE_TEST_SUITE_P(EveryEndingAtEveryPhase, ProgramEndings, ::testing::ValuesIn(rows()),
                         rowName);

}  // namespace
}  // namespace app::testing

// A signal ignored when the program starts stays ignored even when it comes while the program
// puts its handlers in place: the run, a job as a shell starts one, is held just after the
// handler of that signal is set, before its action as found is put back, and the signal is sent
// there. The run goes on to its normal end, with the bytes of the same run without the signal.
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "support/app/program_on_pty.h"
#include "support/process_state.h"
#include "support/syscall_hold.h"

namespace app::testing {
namespace {

using platform::testing::PtyControl;
using platform::testing::PtyResult;
using platform::testing::PtyRun;
using testing_support::waitsForInputWithoutLimit;

struct Row {
    std::string name;
    int signal;
};

// An ending signal, the break and a stop: each has its own handler.
const Row rows[] = {
    {"HangUp", SIGHUP},
    {"Interrupt", SIGINT},
    {"Stop", SIGTSTP},
};

// The child waits at the gate, with the row's signal ignored, until the test opens it: the test
// can hold the program before it reaches its first handler.
int gate[2] = {-1, -1};
int ignoredAtStart = 0;

void ignoreAndWaitAtTheGate() {
    std::signal(ignoredAtStart, SIG_IGN);
    close(gate[1]);
    char byte = 0;
    while (read(gate[0], &byte, 1) < 0 && errno == EINTR) {
    }
    close(gate[0]);
}

void openGate() {
    ssize_t ignored = write(gate[1], "", 1);
    (void)ignored;
    close(gate[1]);
}

// Opens the gate once the run waits there, holding the run at the handler when there is a
// signal to send; then types the number once the prompt waits and a key once the request for
// one does. A run that stops is ended at once: the stop was to be ignored.
class Driver {
  public:
    explicit Driver(int signal) : signal_(signal) {}

    void operator()(const PtyControl& control, const std::string& output) {
        if (testing_support::stopped(control.pid)) kill(control.pid, SIGKILL);
        if (!opened_) return open(control);
        const char* awaited = typed_ == 0 ? "Input x?" : "PRESS ANY KEY";
        if (typed_ == 2 || output.find(awaited) == std::string::npos ||
            !waitsForInputWithoutLimit(control.pid))
            return;
        control.type(typed_ == 0 ? "0.5\r" : "k");
        ++typed_;
    }

    bool sentWhileHeld() const { return sent_; }

  private:
    // The job's pid is known once it stands in the foreground, which it does before the gate.
    void open(const PtyControl& control) {
        if (!waitsForInputWithoutLimit(control.pid)) return;
        opened_ = true;
        if (signal_ == 0) return openGate();
        testing_support::SyscallHold hold(control.pid);
        openGate();
        sent_ = hold.untilSignalActionSet(signal_) && kill(control.pid, signal_) == 0;
    }

    int signal_;  // 0: none
    bool opened_ = false, sent_ = false;
    int typed_ = 0;
};

struct GatedRun {
    PtyResult result;
    bool sentWhileHeld = false;
};

GatedRun runWithSignalIgnored(int ignored, int sent) {
    if (pipe(gate) != 0) std::abort();
    ignoredAtStart = ignored;
    Driver driver(sent);
    PtyRun pty;
    pty.asJob = true;
    pty.drive = [&driver](const PtyControl& control, const std::string& output) {
        driver(control, output);
    };
    GatedRun run;
    run.result = runProgramOnPty(pty, {}, ignoreAndWaitAtTheGate).result;
    close(gate[0]);
    run.sentWhileHeld = driver.sentWhileHeld();
    return run;
}

class SignalsIgnoredAtInstall : public ::testing::TestWithParam<Row> {};

TEST_P(SignalsIgnoredAtInstall, StayIgnoredWhenTheyComeMeanwhile) {
    const int signal = GetParam().signal;
    const GatedRun undisturbed = runWithSignalIgnored(signal, 0);
    const GatedRun run = runWithSignalIgnored(signal, signal);
    ASSERT_TRUE(run.sentWhileHeld) << "the run was not held at the handler";
    ASSERT_FALSE(run.result.timedOut) << run.result.output;
    ASSERT_TRUE(WIFEXITED(run.result.status)) << run.result.status;
    EXPECT_EQ(WEXITSTATUS(run.result.status), 0);
    EXPECT_EQ(run.result.output, undisturbed.result.output);
}

INSTANTIATE_TEST_SUITE_P(EachHandler, SignalsIgnoredAtInstall, ::testing::ValuesIn(rows),
                         [](const ::testing::TestParamInfo<Row>& row) { return row.param.name; });

}  // namespace
}  // namespace app::testing

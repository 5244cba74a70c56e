/*
 * Runs a function in a forked child on a new pseudo-terminal while the parent plays the terminal.
 * runOnPty opens the pair, types any early keys, forks, and then polls the master: it gathers
 * output, answers the position query, calls the test's hooks and, whenever a read brings nothing,
 * checks whether the child has ended. The child makes the slave its controlling terminal before it
 * runs the body, whose returned string comes back through a pipe, apart from the terminal output.
 */
#include "support/pty_run.h"

#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <iterator>

#include "support/child_signals.h"
#include "support/process_state.h"

namespace platform::testing {

namespace {

// A child that hangs is killed after this long, and the run fails instead of blocking.
constexpr long runLimitMilliseconds = 60000;

long millisecondsNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000L + now.tv_nsec / 1000000L;
}

// Splits at the first equals sign: "A=b=c" gives A the value "b=c", and "A=" gives it an empty
// one. An existing value is replaced.
void setEnvironment(const std::vector<std::string>& entries) {
    for (const std::string& entry : entries) {
        std::size_t equals = entry.find('=');
        if (equals == std::string::npos) {
            unsetenv(entry.c_str());
        } else {
            setenv(entry.substr(0, equals).c_str(), entry.c_str() + equals + 1, 1);
        }
    }
}

[[noreturn]] void runBody(int reportPipe, const std::function<std::string()>& body) {
    std::string report = body();
    ssize_t ignored = write(reportPipe, report.data(), report.size());
    (void)ignored;
    // _exit skips the exit handlers and stdio buffers that the child inherited as a copy from the
    // test process, which would otherwise run or be flushed twice.
    _exit(0);
}

// The session leader stays behind as the shell and ends as its job ended.
[[noreturn]] void runAsJob(int reportPipe, const std::function<std::string()>& body) {
    pid_t job = fork();
    if (job == 0) {
        setpgid(0, 0);
        // tcsetpgrp from a background group raises SIGTTOU, which would stop the job here; while
        // the signal is blocked the call goes through.
        sigset_t stopOnOutput;
        sigemptyset(&stopOnOutput);
        sigaddset(&stopOnOutput, SIGTTOU);
        sigprocmask(SIG_BLOCK, &stopOnOutput, nullptr);
        tcsetpgrp(0, getpid());
        sigprocmask(SIG_UNBLOCK, &stopOnOutput, nullptr);
        runBody(reportPipe, body);
    }
    int status = 0;
    while (waitpid(job, &status, 0) < 0) {
    }
    // Dying of the same signal lets runOnPty's waitpid report it: a job killed by SIGTERM shows as
    // SIGTERM, one that exits with 3 as exit code 3.
    if (WIFSIGNALED(status)) {
        std::signal(WTERMSIG(status), SIG_DFL);
        raise(WTERMSIG(status));
    }
    _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 127);
}

[[noreturn]] void runChild(int slave, int reportPipe, const PtyRun& run,
                           const std::function<std::string()>& body) {
    rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);  // the crash signals of the tests leave no core files
    testing_support::defaultSignals();
    // Only a session leader without a controlling terminal can take one, so setsid has to come
    // before TIOCSCTTY.
    setsid();
    ioctl(slave, TIOCSCTTY, 0);
    dup2(slave, 0);
    dup2(slave, 1);
    close(slave);
    setEnvironment(run.environment);
    if (run.asJob) runAsJob(reportPipe, body);
    runBody(reportPipe, body);
}

// Reads what is there within the wait; false once nothing more can come.
bool readSome(int fd, std::string& into, int waitMilliseconds) {
    pollfd input{fd, POLLIN, 0};
    if (poll(&input, 1, waitMilliseconds) <= 0) return false;
    char bytes[4096];
    ssize_t count = read(fd, bytes, sizeof bytes);
    if (count <= 0) return false;
    into.append(bytes, static_cast<std::size_t>(count));
    return true;
}

// Waits until the line discipline has taken the keys, so that they go through the modes as
// found and not through the child's.
void typeBeforeStart(int master, int slave, const std::string& keys) {
    if (keys.empty()) return;
    ssize_t ignored = write(master, keys.data(), keys.size());
    (void)ignored;
    // In line mode FIONREAD counts completed lines only: "1\r" counts as 2 bytes, a lone "1" as 0.
    testing_support::waitUntil([slave] {
        int queued = 0;
        return ioctl(slave, FIONREAD, &queued) == 0 && queued > 0;
    });
}

}  // namespace

void PtyControl::type(const std::string& keys) const {
    ssize_t ignored = write(keyboard, keys.data(), keys.size());
    (void)ignored;
}

// Everything that stty -g shows: the four mode words, every control character and the speeds.
bool sameModes(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && std::equal(std::begin(a.c_cc), std::end(a.c_cc), b.c_cc) &&
           cfgetispeed(&a) == cfgetispeed(&b) && cfgetospeed(&a) == cfgetospeed(&b);
}

// Only the last ESC = matters: without an ESC > after it the result is false, and output with no
// ESC = gives true.
bool keypadGivenBack(const std::string& output) {
    const std::size_t transmit = output.rfind("\x1b=");
    return transmit == std::string::npos || output.find("\x1b>", transmit) != std::string::npos;
}

PtyResult runOnPty(const PtyRun& run, const std::function<std::string()>& body) {
    int master = -1, slave = -1;
    winsize size{};
    size.ws_row = static_cast<unsigned short>(run.rows);
    size.ws_col = static_cast<unsigned short>(run.columns);
    PtyResult result;
    if (openpty(&master, &slave, nullptr, nullptr, &size) != 0) std::abort();
    tcgetattr(slave, &result.before);
    if (run.outputHeld) tcflow(slave, TCOOFF);
    typeBeforeStart(master, slave, run.typedBeforeStart);
    int reportPipe[2];
    if (pipe(reportPipe) != 0) std::abort();
    pid_t pid = fork();
    if (pid == 0) {
        close(master);
        close(reportPipe[0]);
        runChild(slave, reportPipe[1], run, body);
    }
    close(reportPipe[1]);
    bool replied = run.positionReply.empty();
    bool hungUp = false;
    const auto hangUp = [&] {
        if (!hungUp) close(master);
        hungUp = true;
    };
    const long deadline = millisecondsNow() + runLimitMilliseconds;
    for (;;) {
        // With the master closed, poll on no descriptors just sleeps 20 ms and returns 0, so the
        // loop still waits for the child's end without spinning.
        bool more = hungUp ? poll(nullptr, 0, 20) > 0 : readSome(master, result.output, 20);
        if (!replied && result.output.find("\x1b[6n") != std::string::npos) {
            ssize_t ignored = write(master, run.positionReply.data(), run.positionReply.size());
            (void)ignored;
            replied = true;
        }
        // A job's process group is its pid once it stands in the foreground.
        pid_t target = run.asJob && !hungUp ? tcgetpgrp(master) : pid;
        if (more && run.watch) run.watch(target, slave, result.output);
        if (more && run.typing) {
            const std::string keys = run.typing(result.output);
            ssize_t ignored = write(master, keys.data(), keys.size());
            (void)ignored;
        }
        if (run.drive) run.drive({target, slave, master, hangUp}, result.output);
        if (!more && waitpid(pid, &result.status, WNOHANG) == pid) break;
        if (millisecondsNow() > deadline && !result.timedOut) {
            result.timedOut = true;
            // A negative number signals a whole process group. 0 would mean the test's own group,
            // and the leader is killed by the next line anyway.
            if (run.asJob && target > 0 && target != pid) kill(-target, SIGKILL);
            kill(pid, SIGKILL);
        }
    }
    // Picks up bytes the child wrote between the last quiet read and its end.
    while (!hungUp && readSome(master, result.output, 0)) {
    }
    while (readSome(reportPipe[0], result.report, 0)) {
    }
    // Comes before hangUp, because a terminal whose master is closed no longer gives its modes.
    tcgetattr(slave, &result.after);
    close(reportPipe[0]);
    hangUp();
    close(slave);
    return result;
}

}  // namespace platform::testing

/*
 * Runs the body in a forked child on the slave side of a new pseudo-terminal, while the parent
 * plays the terminal on the master side: it gathers output, answers the position query once and
 * types keys. The body's result travels through a separate pipe, so it never mixes with the screen
 * output. The parent keeps its own slave descriptor open to the end, so the terminal's modes can
 * still be read after the child is gone.
 */
#include "pty_run.h"

#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace platform::testing {

namespace {

[[noreturn]] void runChild(int slave, int reportPipe, const PtyRun& run,
                           const std::function<std::string()>& body) {
    rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);  // the crash signals of the tests leave no core files
    // A process can only take a controlling terminal as the leader of a session that has none, so
    // setsid comes before TIOCSCTTY.
    setsid();
    ioctl(slave, TIOCSCTTY, 0);
    dup2(slave, 0);
    dup2(slave, 1);
    close(slave);
    // putenv keeps the pointer itself; the strings in run last until the child ends in _exit.
    for (const std::string& entry : run.environment) putenv(const_cast<char*>(entry.c_str()));
    std::string report = body();
    ssize_t ignored = write(reportPipe, report.data(), report.size());
    (void)ignored;
    // Unlike exit, this neither runs the exit handlers nor flushes the stdio buffers copied from
    // the parent.
    _exit(0);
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

}  // namespace

bool sameModes(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && a.c_cc[VMIN] == b.c_cc[VMIN] && a.c_cc[VTIME] == b.c_cc[VTIME];
}

PtyResult runOnPty(const PtyRun& run, const std::function<std::string()>& body) {
    int master = -1, slave = -1;
    winsize size{};
    size.ws_row = static_cast<unsigned short>(run.rows);
    size.ws_col = static_cast<unsigned short>(run.columns);
    PtyResult result;
    if (openpty(&master, &slave, nullptr, nullptr, &size) != 0) std::abort();
    tcgetattr(slave, &result.before);
    int reportPipe[2];
    if (pipe(reportPipe) != 0) std::abort();
    pid_t pid = fork();
    if (pid == 0) {
        close(master);
        close(reportPipe[0]);
        runChild(slave, reportPipe[1], run, body);
    }
    close(reportPipe[1]);
    // An empty reply counts as already given, so the query stays unanswered.
    bool replied = run.positionReply.empty();
    for (;;) {
        bool more = readSome(master, result.output, 20);
        if (!replied && result.output.find("\x1b[6n") != std::string::npos) {
            ssize_t ignored = write(master, run.positionReply.data(), run.positionReply.size());
            (void)ignored;
            replied = true;
        }
        if (more && run.watch) run.watch(pid, slave, result.output);
        if (more && run.typing) {
            const std::string keys = run.typing(result.output);
            ssize_t ignored = write(master, keys.data(), keys.size());
            (void)ignored;
        }
        // The child is only asked after when 20 ms brought no output; WNOHANG returns 0 while it
        // still runs, and the loop goes on.
        if (!more && waitpid(pid, &result.status, WNOHANG) == pid) break;
    }
    // Output may have arrived between the last empty read and the child's end.
    while (readSome(master, result.output, 0)) {
    }
    while (readSome(reportPipe[0], result.report, 0)) {
    }
    tcgetattr(slave, &result.after);
    close(reportPipe[0]);
    close(master);
    close(slave);
    return result;
}

}  // namespace platform::testing

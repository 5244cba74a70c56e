#include "support/program_run.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include "support/child_signals.h"

namespace testing_support {

std::string programPath() {
    const char* path = std::getenv("ARCSINE_BINARY");
    return path != nullptr ? path : "build/arcsine";
}

namespace {

void writeAll(int fd, const std::string& bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) return;  // the program stopped reading: what it read is what counts
        done += static_cast<std::size_t>(n);
    }
}

std::string readAll(int fd) {
    std::string bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return bytes;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

// A run that hangs is ended by SIGALRM after this long: the alarm outlives the exec.
constexpr unsigned runLimitSeconds = 10;

// inputFd, when not -1, is the child's standard input instead of a pipe fed with `input`.
// prepare, when set, runs in the child just before the program starts.
ProgramRun run(const std::string& input, const std::vector<std::string>& environment, int inputFd,
               void (*prepare)() = nullptr) {
    int toChild[2], fromChild[2];
    if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0) throw std::runtime_error("pipe");
    const std::string path = programPath();
    std::vector<char*> envp;
    for (const std::string& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);

    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("fork");
    if (child == 0) {
        ::dup2(inputFd != -1 ? inputFd : toChild[0], STDIN_FILENO);
        ::dup2(fromChild[1], STDOUT_FILENO);
        for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) ::close(fd);
        // A session of its own: no controlling terminal that the program could take as screen.
        ::setsid();
        defaultSignals();
        if (prepare != nullptr) prepare();
        ::alarm(runLimitSeconds);
        char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
        ::execve(path.c_str(), argv, envp.data());
        ::_exit(127);
    }
    ::close(toChild[0]);
    ::close(fromChild[1]);
    // Small inputs fit the pipe, so writing everything first cannot block against the output.
    writeAll(toChild[1], input);
    ::close(toChild[1]);
    ProgramRun result;
    result.output = readAll(fromChild[0]);
    ::close(fromChild[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.termSignal = WTERMSIG(status);
    return result;
}

}  // namespace

ProgramRun runProgram(const std::string& input, const std::vector<std::string>& environment) {
    return run(input, environment, -1);
}

ProgramRun runPreparedProgram(const std::string& input, void (*prepare)()) {
    return run(input, {}, -1, prepare);
}

ProgramRun runProgramOnInputPath(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw std::runtime_error("open " + path);
    ProgramRun result = run("", {}, fd);
    ::close(fd);
    return result;
}

}  // namespace testing_support

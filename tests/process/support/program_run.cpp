#include "support/program_run.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include "support/child_signals.h"

namespace testing_support {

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

std::string programPath() {
    const char* path = std::getenv("ARCSINE_BINARY");
    return path != nullptr ? path : "build/arcsine";
}

std::string testHelperPath(const std::string& name) {
    return std::string(ARCSINE_TEST_HELPERS) + "/" + name;
}

namespace {

void writeAll(int fd, const std::string& bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) return;  // the program stopped reading: what it read is what counts
        done += static_cast<std::size_t>(n);
    }
}

// A run that hangs is ended by SIGALRM after this long: the alarm outlives the exec.
constexpr unsigned runLimitSeconds = 10;

// Reads the output until it shows the text; false at its end.
bool readUntil(int fd, std::string& bytes, const std::string& text) {
    char buffer[4096];
    while (bytes.find(text) == std::string::npos) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
}

struct RunOptions {
    std::vector<std::string> environment;
    int inputFd = -1;  // when not -1, the standard input instead of a pipe fed with the input
    void (*prepare)() = nullptr;  // runs in the child just before the program starts
    const Interrupt* interrupt = nullptr;
};

ProgramRun run(const std::string& input, const RunOptions& options) {
    int toChild[2], fromChild[2], errorsFromChild[2];
    if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0 || ::pipe(errorsFromChild) != 0) {
        throw std::runtime_error("pipe");
    }
    const std::string path = programPath();
    std::vector<char*> envp;
    for (const std::string& entry : options.environment)
        envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);

    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("fork");
    if (child == 0) {
        ::dup2(options.inputFd != -1 ? options.inputFd : toChild[0], STDIN_FILENO);
        ::dup2(fromChild[1], STDOUT_FILENO);
        ::dup2(errorsFromChild[1], STDERR_FILENO);
        for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1], errorsFromChild[0],
                       errorsFromChild[1]}) {
            ::close(fd);
        }
        // A session of its own: no controlling terminal that the program could take as screen.
        ::setsid();
        defaultSignals();
        if (options.prepare != nullptr) options.prepare();
        ::alarm(runLimitSeconds);
        char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
        ::execve(path.c_str(), argv, envp.data());
        ::_exit(127);
    }
    ::close(toChild[0]);
    ::close(fromChild[1]);
    ::close(errorsFromChild[1]);
    // Small inputs fit the pipe, so writing everything first cannot block against the output.
    writeAll(toChild[1], input);
    ProgramRun result;
    // An interrupted run's input stays open until it ended: the program waits for more.
    if (options.interrupt == nullptr) ::close(toChild[1]);
    if (options.interrupt != nullptr &&
        readUntil(fromChild[0], result.output, options.interrupt->waitFor)) {
        ::kill(child, options.interrupt->signal);
    }
    result.output += readAll(fromChild[0]);
    ::close(fromChild[0]);
    // A line or two, which the pipe holds while the output is read.
    result.errors = readAll(errorsFromChild[0]);
    ::close(errorsFromChild[0]);
    if (options.interrupt != nullptr) ::close(toChild[1]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.termSignal = WTERMSIG(status);
    return result;
}

}  // namespace

ProgramRun runProgram(const std::string& input, const std::vector<std::string>& environment) {
    RunOptions options;
    options.environment = environment;
    return run(input, options);
}

ProgramRun runPreparedProgram(const std::string& input, void (*prepare)()) {
    RunOptions options;
    options.prepare = prepare;
    return run(input, options);
}

ProgramRun runInterruptedProgram(const std::string& input, const Interrupt& interrupt) {
    RunOptions options;
    options.interrupt = &interrupt;
    return run(input, options);
}

ProgramRun runProgramOnInputPath(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw std::runtime_error("open " + path);
    RunOptions options;
    options.inputFd = fd;
    ProgramRun result = run("", options);
    ::close(fd);
    return result;
}

}  // namespace testing_support

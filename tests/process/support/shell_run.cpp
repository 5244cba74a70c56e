#include "support/shell_run.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "support/child_signals.h"
#include "support/program_run.h"

namespace testing_support {

namespace {

// A command that hangs is ended by SIGALRM after this long.
constexpr unsigned runLimitSeconds = 10;

// A folder of its own holding build/arcsine, a link to the program under test.
class ScratchFolder {
  public:
    ScratchFolder() {
        char name[] = "/tmp/arcsine-shell-XXXXXX";
        if (::mkdtemp(name) == nullptr) throw std::runtime_error("mkdtemp");
        path_ = name;
        std::filesystem::create_directory(path_ / "build");
        std::filesystem::create_symlink(std::filesystem::absolute(programPath()),
                                        path_ / "build" / "arcsine");
    }
    ~ScratchFolder() { std::filesystem::remove_all(path_); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace

// The shell gets a bare environment (no TERM, no locale, no NO87), so that the documents'
// examples show what they show on any machine.
ShellRun runShellCommand(const std::string& command) {
    ScratchFolder folder;
    const std::string path = "PATH=" + (folder.path() / "build").string() + ":/usr/bin:/bin";
    const std::string home = "HOME=" + folder.path().string();
    std::vector<char*> environment{const_cast<char*>(path.c_str()), const_cast<char*>(home.c_str()),
                                   nullptr};
    int output[2];
    if (::pipe(output) != 0) throw std::runtime_error("pipe");
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("fork");
    if (child == 0) {
        const int nothing = ::open("/dev/null", O_RDONLY);
        ::dup2(nothing, STDIN_FILENO);
        ::dup2(output[1], STDOUT_FILENO);
        ::dup2(output[1], STDERR_FILENO);
        ::close(output[0]);
        ::close(output[1]);
        // A session of its own: no controlling terminal that the program could take as screen.
        ::setsid();
        defaultSignals();
        if (::chdir(folder.path().c_str()) != 0) ::_exit(127);
        ::alarm(runLimitSeconds);
        const char* argv[] = {"sh", "-c", command.c_str(), nullptr};
        ::execve("/bin/sh", const_cast<char**>(argv), environment.data());
        ::_exit(127);
    }
    ::close(output[1]);
    ShellRun result;
    result.output = readAll(output[0]);
    ::close(output[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    return result;
}

}  // namespace testing_support

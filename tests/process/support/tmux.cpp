/*
 * Drives a private tmux server through command lines that run builds, all naming the same socket.
 * show and start put their input into files and open the session; keys, pane text and waits then
 * refer to that session, so one of the two comes first.
 */
#include "support/tmux.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "support/process_state.h"

namespace testing_support {

Tmux::Tmux() : socket_("arcsine-test-" + std::to_string(getpid())), file_("/tmp/" + socket_) {}

Tmux::~Tmux() {
    // The path has to be asked while the server still runs. The answer ends in a newline, which
    // the removal cuts off.
    std::string socketPath = run("display -p '#{socket_path}' 2>/dev/null");
    run("kill-server 2>/dev/null");
    if (!socketPath.empty()) std::remove(socketPath.substr(0, socketPath.size() - 1).c_str());
    for (const std::string& name : files_) std::remove(name.c_str());
}

std::string Tmux::file(const std::string& suffix) {
    files_.push_back(file_ + suffix);
    return files_.back();
}

bool Tmux::available() {
    return std::system("tmux -V >/dev/null 2>&1") == 0;
}

bool Tmux::show(int columns, const std::string& bytes, int rows) {
    // The pane handles bytes in order, so once its title reads "shown", everything before the
    // title sequence has been taken. The sleep keeps the pane from closing when cat ends.
    std::ofstream(file(".bin"), std::ios::binary) << bytes << "\x1b]2;shown\x07";
    start(columns, "cat " + file(".bin") + "; sleep infinity", rows);
    return waitUntil([&] { return run("display -p '#{pane_title}'") == "shown\n"; });
}

void Tmux::start(int columns, const std::string& command, int rows) {
    std::ofstream(file(".sh")) << command << "\n";
    run("new-session -d -x " + std::to_string(columns) + " -y " + std::to_string(rows) + " \"sh " +
        file(".sh") + "\"");
}

void Tmux::sendKeys(const std::string& keys) {
    run("send-keys " + keys);
}

bool Tmux::waitFor(const std::string& text) {
    return waitUntil([&] { return pane().find(text) != std::string::npos; });
}

// The pane runs a shell, and the shell the program, maybe through a multiplexer: the program
// is the last of the line of children.
bool Tmux::waitForKeyWait(pid_t root) {
    const pid_t shell = root != 0 ? root : std::atoi(run("display -p '#{pane_pid}'").c_str());
    return waitUntil([&] {
        pid_t program = 0;
        // The chain is walked afresh on each try, since the program may not have started yet; 0
        // means no child so far.
        for (pid_t child = childOf(shell); child != 0; child = childOf(child)) program = child;
        return program != 0 && waitsForInputWithoutLimit(program);
    });
}

std::string Tmux::pane() {
    return run("capture-pane -p");
}

std::string Tmux::run(const std::string& command) {
    // Dropping TMUX and the user's configuration keeps a surrounding tmux session from affecting
    // the test.
    return commandOutput("env -u TMUX tmux -L " + socket_ + " -f /dev/null " + command);
}

}  // namespace testing_support

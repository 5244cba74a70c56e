/*
 * Each operation is a tmux command line run through the shell against a server named after the
 * process id, so test processes running side by side do not share one. Bytes reach the pane
 * through a temporary file that the pane prints.
 */
#include "tmux_server.h"

#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace platform::testing {

Tmux::Tmux()
    : socket_("arcsine-test-" + std::to_string(getpid())), file_("/tmp/" + socket_ + ".bin") {}

Tmux::~Tmux() {
    // The path must be asked for while the server still runs; its answer ends in a newline, cut
    // off below.
    std::string socketPath = run("display -p '#{socket_path}' 2>/dev/null");
    run("kill-server 2>/dev/null");
    if (!socketPath.empty()) std::remove(socketPath.substr(0, socketPath.size() - 1).c_str());
    std::remove(file_.c_str());
}

bool Tmux::available() {
    return std::system("tmux -V >/dev/null 2>&1") == 0;
}

bool Tmux::show(int columns, const std::string& bytes) {
    // The title sequence comes last, so the pane's title turns to "shown" only after everything
    // before it was processed.
    std::ofstream(file_, std::ios::binary) << bytes << "\x1b]2;shown\x07";
    start(columns, "cat " + file_);
    // 250 attempts with pauses of 20 ms wait about 5 seconds.
    for (int attempt = 0; attempt < 250; ++attempt) {
        if (run("display -p '#{pane_title}'") == "shown\n") return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

void Tmux::start(int columns, const std::string& command) {
    run("new-session -d -x " + std::to_string(columns) + " -y 25 \"" + command + "; sleep 30\"");
}

std::string Tmux::run(const std::string& command) {
    std::string line = "env -u TMUX tmux -L " + socket_ + " -f /dev/null " + command;
    std::string output;
    if (FILE* pipe = popen(line.c_str(), "r")) {
        std::array<char, 4096> chunk;
        while (std::size_t count = fread(chunk.data(), 1, chunk.size(), pipe)) {
            output.append(chunk.data(), count);
        }
        pclose(pipe);
    }
    return output;
}

}  // namespace platform::testing

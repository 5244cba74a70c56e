#pragma once
// A tmux server of its own for a test, with one pane of 25 rows: a real terminal emulator to
// show bytes in, or to run a program in and type keys into.

#include <string>

namespace platform::testing {

class Tmux {
  public:
    Tmux();
    // The server leaves its socket behind when it is killed.
    ~Tmux();
    Tmux(const Tmux&) = delete;
    Tmux& operator=(const Tmux&) = delete;

    static bool available();

    // Shows the bytes and waits until the pane has taken all of them.
    bool show(int columns, const std::string& bytes);
    // Runs the shell command in the pane; the pane stays when it ends.
    void start(int columns, const std::string& command);
    // A tmux command on this server; its output.
    std::string run(const std::string& command);

  private:
    std::string socket_;
    std::string file_;
};

}  // namespace platform::testing

#pragma once
// A tmux server of its own for one test, with one pane of the given width and 25 rows (or as many
// as asked): it shows bytes from a file, or runs a command whose keys the test types.

#include <sys/types.h>

#include <string>
#include <vector>

namespace testing_support {

class Tmux {
  public:
    Tmux();
    // The server leaves its socket behind when it is killed.
    ~Tmux();
    Tmux(const Tmux&) = delete;
    Tmux& operator=(const Tmux&) = delete;

    static bool available();

    // Shows the bytes and waits until the pane has taken all of them.
    bool show(int columns, const std::string& bytes, int rows = 25);
    // Runs the shell command in the pane.
    void start(int columns, const std::string& command, int rows = 25);
    // tmux send-keys arguments, such as "0.5 Enter" or "C-c".
    void sendKeys(const std::string& keys);
    // Waits for the text to appear in the pane; false when it did not (waitUntil).
    bool waitFor(const std::string& text);
    // Waits until the program that the pane's shell runs waits for a key; or the program that
    // the given process runs, for a program started away from the pane (mosh-server's).
    bool waitForKeyWait(pid_t root = 0);
    std::string pane();

    std::string run(const std::string& command);
    // A file name of this test's own, removed with the server.
    std::string file(const std::string& suffix);

  private:
    std::string socket_;
    std::string file_;
    std::vector<std::string> files_;
};

}  // namespace testing_support

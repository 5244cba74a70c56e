// Console output on the terminal platform, seen through a real terminal emulator: the bytes a
// run sends to a pseudo-terminal are replayed into tmux, and the rows, the cursor and the
// scroll region it shows are compared with what the in-memory PC shows for the same run.
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "console/console_fixture.h"
#include "platform/posix/posix_platform.h"
#include "pty_run.h"

extern char** environ;

namespace platform::testing {
namespace {

using console::testing::Rows;
using console::testing::Step;
using posix::PosixPlatform;

// A tmux server of its own, with one pane of 25 rows that shows a file of bytes.
class Tmux {
  public:
    Tmux()
        : socket_("arcsine-test-" + std::to_string(getpid())), file_("/tmp/" + socket_ + ".bin") {}
    // The server leaves its socket behind when it is killed.
    ~Tmux() {
        std::string socketPath = run("display -p '#{socket_path}' 2>/dev/null");
        run("kill-server 2>/dev/null");
        if (!socketPath.empty()) std::remove(socketPath.substr(0, socketPath.size() - 1).c_str());
        std::remove(file_.c_str());
    }

    static bool available() { return std::system("tmux -V >/dev/null 2>&1") == 0; }

    // Shows the bytes and waits until the pane has taken all of them.
    bool show(int columns, const std::string& bytes) {
        std::ofstream(file_, std::ios::binary) << bytes << "\x1b]2;shown\x07";
        run("new-session -d -x " + std::to_string(columns) + " -y 25 \"cat " + file_ +
            "; sleep 30\"");
        for (int attempt = 0; attempt < 250; ++attempt) {
            if (run("display -p '#{pane_title}'") == "shown\n") return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }
    std::string run(const std::string& command) {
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

  private:
    std::string socket_;
    std::string file_;
};

std::string expectedRows(sim::SimPlatform& sim) {
    std::string rows;
    for (int row = 1; row <= 25; ++row) rows += sim.rowText(row) + "\n";
    return rows;
}

// The sequences that put the earlier contents on the emulator's screen.
std::string drawRows(const Rows& rows, CursorPosition cursor) {
    std::string bytes = "\x1b[H\x1b[2J";
    for (const auto& [row, text] : rows) bytes += "\x1b[" + std::to_string(row) + ";1H" + text;
    return bytes + "\x1b[" + std::to_string(cursor.row) + ";" + std::to_string(cursor.column) + "H";
}

struct EmulatorCase {
    std::string name;
    CursorPosition start;
    Rows before;
    std::vector<Step> steps;
};

class TerminalEmulator : public ::testing::TestWithParam<int> {};

TEST_P(TerminalEmulator, ShowsWhatTheModelShows) {
    if (!Tmux::available()) GTEST_SKIP() << "tmux is not installed";
    const int w = GetParam();
    using namespace console::testing;
    Rows screenful;
    for (int row = 1; row <= 25; ++row)
        screenful.push_back({row, "earlier row " + std::to_string(row)});
    std::vector<Step> manyLines;
    for (int i = 1; i <= 30; ++i) manyLines.push_back(textLine("line " + std::to_string(i)));
    const std::vector<EmulatorCase> cases = {
        {"a start on the last row, wraps, exact fill and scrolling",
         {25, 1},
         screenful,
         {textLine("The title"), text(std::string(100, 'w')), textLine(""),
          textLine(std::string(static_cast<std::size_t>(w), 'f')), text("Input x"), text("? "),
          characters("\t"), text("tab")}},
        {"a long run of lines scrolls only the window", {3, 1}, screenful, manyLines},
        {"an item that does not fit moves to the next row",
         {10, 5},
         {},
         {text(std::string(static_cast<std::size_t>(w - 10), 'a')), number(-1234567.5),
          characters("\x1d\x1d"), text("")}},
    };
    for (const EmulatorCase& c : cases) {
        SCOPED_TRACE(c.name);
        SimConsole model({w, 25}, c.start, c.before);
        model.run(c.steps);
        model.console.restoreScreen();

        PtyRun run;
        run.columns = w;
        run.positionReply =
            "\x1b[" + std::to_string(c.start.row) + ";" + std::to_string(c.start.column) + "R";
        PtyResult result = runOnPty(run, [&c] {
            PosixPlatform platform(environ);
            runtime::RedirectionFlags flags;
            console::Console console(platform, flags);
            console.setUp();
            for (const Step& step : c.steps) step(console);
            console.restoreScreen();
            return std::string();
        });

        // The emulator would answer the position query into the pane, where it echoes.
        std::string shown = result.output;
        ASSERT_EQ(shown.find("\x1b[6n"), 0u);
        shown.erase(0, 4);
        Tmux tmux;
        ASSERT_TRUE(tmux.show(w, drawRows(c.before, c.start) + shown));
        EXPECT_EQ(tmux.run("capture-pane -p"), expectedRows(model.sim));
        CursorPosition cursor = model.sim.cursor;
        EXPECT_EQ(
            tmux.run("display -p '#{cursor_y},#{cursor_x},#{cursor_flag}'"),
            std::to_string(cursor.row - 1) + "," + std::to_string(cursor.column - 1) + ",1\n");
        EXPECT_EQ(tmux.run("display -p '#{scroll_region_upper},#{scroll_region_lower}'"), "0,24\n");
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, TerminalEmulator, ::testing::Values(80, 40));

}  // namespace
}  // namespace platform::testing

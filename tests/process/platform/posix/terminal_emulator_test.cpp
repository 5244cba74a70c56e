// Console output on the terminal platform, seen through a real terminal emulator: the bytes a
// run sends to a pseudo-terminal are replayed into tmux, and the rows, the cursor and the
// scroll region it shows are compared with what the in-memory PC shows for the same run.
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/posix/posix_platform.h"
#include "support/console/output/console_fixture.h"
#include "support/gtest/case_name.h"
#include "support/pty_run.h"
#include "support/tmux.h"

extern char** environ;

namespace platform::testing {
namespace {

using console::testing::Rows;
using console::testing::Step;
using posix::PosixPlatform;
using testing_support::Tmux;

// Each of the 25 rows, blank ones too, ends in a newline, because the result is compared as one
// string with the whole tmux pane.
std::string expectedRows(sim::SimPlatform& sim) {
    std::string rows;
    for (int row = 1; row <= 25; ++row) rows += sim.rowText(row) + "\n";
    return rows;
}

// The sequences that put the earlier contents on the emulator's screen.
std::string drawRows(const Rows& rows, CursorPosition cursor) {
    // Home and clear come first, then each row is placed by absolute position. No newline is sent,
    // so filling row 25 does not scroll the rows above it away.
    std::string bytes = "\x1b[H\x1b[2J";
    for (const auto& [row, text] : rows) bytes += "\x1b[" + std::to_string(row) + ";1H" + text;
    return bytes + "\x1b[" + std::to_string(cursor.row) + ";" + std::to_string(cursor.column) + "H";
}

// One scenario, run twice from the same start and earlier rows: once on the in-memory model, once
// on the pseudo-terminal.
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
    // All 25 rows are filled, so any scrolling shows as a shift of numbered rows.
    Rows screenful;
    for (int row = 1; row <= 25; ++row)
        screenful.push_back({row, "earlier row " + std::to_string(row)});
    std::vector<Step> manyLines;
    for (int i = 1; i <= 30; ++i) manyLines.push_back(textLine("line " + std::to_string(i)));
    // The 100 w's wrap at either width: over two rows at 80 columns, three at 40. In the last case
    // w - 10 letters from column 5 end at column w - 6, leaving six columns, too few for the ten
    // characters of -1234567.5.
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
        // The pseudo-terminal has no screen of its own, so the cursor query gets this scripted
        // answer, ESC [ 25 ; 1 R for the first case.
        run.positionReply =
            "\x1b[" + std::to_string(c.start.row) + ";" + std::to_string(c.start.column) + "R";
        PtyResult result = runOnPty(run, [&c] {
            PosixPlatform platform(environ);
            platform::RedirectionFlags flags;
            console::Console console(platform, flags);
            console.setUp();
            for (const Step& step : c.steps) step(console);
            console.restoreScreen();
            return std::string();
        });

        // The emulator would answer the position query into the pane, where it echoes.
        std::string shown = result.output;
        const std::size_t query = shown.find("\x1b[6n");
        // Erasing at npos would throw, so a run that never asked for the position stops here.
        ASSERT_NE(query, std::string::npos);
        shown.erase(query, 4);
        Tmux tmux;
        // The earlier screen and cursor go in ahead of the run's bytes, which assume both.
        ASSERT_TRUE(tmux.show(w, drawRows(c.before, c.start) + shown));
        EXPECT_EQ(tmux.pane(), expectedRows(model.sim));
        CursorPosition cursor = model.sim.cursor;
        // tmux counts rows and columns from 0, the model from 1: row 25, column 1 reads as 24,0.
        // The final 1 means the cursor is visible.
        EXPECT_EQ(
            tmux.run("display -p '#{cursor_y},#{cursor_x},#{cursor_flag}'"),
            std::to_string(cursor.row - 1) + "," + std::to_string(cursor.column - 1) + ",1\n");
        // The scroll region must span the full screen again once the run is over.
        EXPECT_EQ(tmux.run("display -p '#{scroll_region_upper},#{scroll_region_lower}'"), "0,24\n");
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, TerminalEmulator, ::testing::Values(80, 40),
                         testing_support::columnsName);

}  // namespace
}  // namespace platform::testing

// The Windows program on the console that wine gives it on a pseudo-terminal of 80 or 40
// columns: the console driver types key records and reads back the rows, the attributes and
// the cursor a person sees. Tables of runs, as the in-memory PC's screen tables, where the
// console can show them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iterator>

#include "support/file_contents.h"
#include "support/platform/windows/console_driver_run.h"
#include "support/program_run.h"
#include "support/shell_run.h"

namespace platform::windows::testing {
namespace {

using Rows = std::vector<std::pair<int, std::string>>;

const std::string title = "Calculate the arcsine(x)", request = "PRESS ANY KEY TO CONTINUE",
                  hit = "Hit any key to return to system";

// The bytes of a typical run on redirected standard output.
const std::string dialogue =
    title + "\r\nInput x? 0.5\r\nThe arcsine( .5 )= .5235987755982989 \r\n\r\n" + request + "\r\n";

// The rows from row `first`, and a blank row after them.
Rows rowsFrom(int first, const std::vector<std::string>& rows) {
    Rows numbered;
    for (const std::string& row : rows) numbered.emplace_back(first++, row);
    numbered.emplace_back(first, "");
    return numbered;
}

Rows fromTop(const std::vector<std::string>& rows) {
    return rowsFrom(1, rows);
}

Rows withRow(int row, const std::string& text, Rows rows) {
    rows.emplace_back(row, text);
    return rows;
}

class WindowsConsole : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        if (!windowsBuild().empty()) prepareWine();
    }
    void SetUp() override {
        if (windowsBuild().empty()) GTEST_SKIP() << "ARCSINE_WINDOWS_BUILD is not set";
        if (!std::filesystem::exists(windowsBuild() + "/console_driver.exe")) {
            GTEST_FAIL() << "no console driver in " << windowsBuild();
        }
    }
};

// The rows of the last look, for the messages of a run that failed.
std::string lastRows(const DriverRun& run) {
    std::string shown;
    if (run.looks.empty()) return shown;
    for (const auto& [row, text] : run.looks.back().rows) shown += text + "\n";
    return shown;
}

// A run that went to its end: the driver could take every step and the console was given back.
void expectWholeRun(const DriverRun& run) {
    ASSERT_FALSE(run.timedOut) << lastRows(run);
    ASSERT_EQ(run.failure, "") << lastRows(run);
    ASSERT_FALSE(run.looks.empty()) << "the driver wrote nothing; the terminal showed:\n"
                                    << run.terminalBytes;
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.givenBack, "input-mode output-mode cursor");
    for (std::size_t i = 0; i + 1 < run.looks.size(); ++i) {
        EXPECT_TRUE(run.looks[i].running) << "look " << i + 1;
    }
}

void expectRows(const Look& look, const Rows& rows) {
    for (const auto& [row, text] : rows) EXPECT_EQ(look.rows.at(row), text) << "row " << row;
}

struct RunCase {
    std::string name;
    int columns;
    std::vector<std::string> steps;
    Rows rows;  // at the end
    int cursorRow, cursorColumn;
    int lines = 25;  // of the terminal
};

std::vector<RunCase> runCases() {
    const std::vector<std::string> start = {"start", "wait=Input x?"};
    auto typing = [&](std::vector<std::string> steps) {
        steps.insert(steps.begin(), start.begin(), start.end());
        return steps;
    };
    return {
        {"a typical run", 80, typing({"keys=0.5{Enter}", "wait=" + request, "keys=k"}),
         fromTop({title, "Input x? 0.5", "The arcsine( .5 )= .5235987755982989", "", request}), 6,
         1},
        {"a complex result", 80, typing({"keys=-2{Enter}", "wait=" + request, "keys=k"}),
         fromTop({title, "Input x? -2",
                  "The arcsine(-2 )=(-1.570796326794897 , 1.316957896924817 )", "", request}),
         6, 1},
        {"40 columns: the fit rule moves the imaginary part to the next row", 40,
         typing({"keys=-2{Enter}", "wait=" + request, "keys=k"}),
         fromTop({title, "Input x? -2", "The arcsine(-2 )=(-1.570796326794897 ,",
                  " 1.316957896924817 )", "", request}),
         7, 1},
        {"40 columns: a row filled exactly and ended advances one row", 40,
         typing({"keys=-1e20{Enter}", "wait=" + request, "keys=k"}),
         fromTop({title, "Input x? -1e20", "The arcsine(-1D+20 )=(",
                  "-1.570796326794897 , 46.74484904044086 )", "", request}),
         7, 1},
        {"the editing keys: Home, Del, Ins", 80,
         typing({"keys=0.5{Home}{Del}{Del}{Ins}.7{Enter}", "wait=" + request, "keys=k"}),
         fromTop({title, "Input x? .75", "The arcsine( .75 )= .848062078981481", "", request}), 6,
         1},
        {"the editing keys: Ctrl-End, Esc, Backspace, Left and Right", 80,
         typing({"keys=0.5999{Left}{Left}{Left}{C-End}12{Esc}0.7{Backspace}2{Left}{Left}"
                 "{Right}{Ins}5{Enter}",
                 "wait=" + request, "keys=k"}),
         fromTop({title, "Input x? 0.52", "The arcsine( .52 )= .5468509506959441", "", request}), 6,
         1},
        {"a control character and a character of code page 437 are shown as their glyphs", 80,
         typing({"keys={C-a}{Enter}", "wait=Redo from start", "keys=é{Enter}", "wait=Input x? é",
                 "keys=1{Enter}", "wait=" + request, "keys=k"}),
         fromTop({title, "Input x? ☺", "", "Redo from start", "Input x? é", "", "Redo from start",
                  "Input x? 1", "The arcsine( 1 )= 1.570796326794897", "", request}),
         12, 1},
        {"the NO87 value is shown in code page 437, before the title",
         80,
         {"environment=NO87=été ±½", "start", "wait=Input x?", "keys=0.5{Enter}", "wait=" + request,
          "keys=k"},
         fromTop({"été ±½", title, "Input x? 0.5", "The arcsine( .5 )= .5235987755982989", "",
                  request}),
         7,
         1},
        {"a key held down: the console's repeat count gives as many keys", 80,
         typing({"keys=0.{5*3}{Left*2}{Backspace}{Enter}", "wait=" + request, "keys=k"}),
         fromTop({title, "Input x? 0.55", "The arcsine( .55 )= .5823642378687435", "", request}), 6,
         1},
        {"the focus and the mouse in the console's input are no keys", 80,
         typing({"keys=0.{Focus}{Mouse}5{Enter}", "wait=" + request, "keys={Mouse}{Focus}", "look",
                 "keys=k"}),
         fromTop({title, "Input x? 0.5", "The arcsine( .5 )= .5235987755982989", "", request}), 6,
         1},
        {"a character that code page 437 lacks is not taken", 80,
         typing({"keys=0.5€{Enter}", "wait=" + request, "keys=k"}),
         fromTop({title, "Input x? 0.5", "The arcsine( .5 )= .5235987755982989", "", request}), 6,
         1},
        {"40 columns: the entry wraps, and after Enter on its first row the output goes on there",
         40,
         typing({"keys=0.5" + std::string(30, '0'), "keys={Home}{Enter}", "wait=" + request,
                 "keys=k"}),
         fromTop({title, "Input x? 0.5" + std::string(28, '0'),
                  "The arcsine( .5 )= .5235987755982989", "", request}),
         6, 1},
        {"redo screens scroll the text window and leave the last row alone",
         80,
         {"row=25:status row", "row=19:earlier", "at=20:1", "start", "wait=Input x?",
          "keys=abc{Enter}1e999{Enter}5.5%{Enter}0.5{Enter}", "wait=" + request, "keys=k"},
         withRow(25, "status row",
                 rowsFrom(7, {"earlier", title, "Input x? abc", "", "Redo from start",
                              "Input x? 1e999", "", "Overflow", "Redo from start", "Input x? 5.5%",
                              "", "Type mismatch", "Redo from start", "Input x? 0.5",
                              "The arcsine( .5 )= .5235987755982989", "", request})),
         24,
         1},
        {"a terminal wider than the screen's largest width scrolls whole rows",
         300,
         {"row=24:" + std::string(280, 'x'), "at=25:1", "start", "wait=Input x?", "keys=0.5{Enter}",
          "wait=" + request, "keys=k"},
         rowsFrom(18, {std::string(280, 'x'), title, "Input x? 0.5",
                       "The arcsine( .5 )= .5235987755982989", "", request}),
         24,
         1},
        {"starting on the last row scrolls once before the title",
         80,
         {"row=25:status row", "row=24:earlier", "at=25:1", "start", "wait=Input x?",
          "keys=0.5{Enter}", "wait=" + request, "keys=k"},
         {{18, "earlier"},
          {19, title},
          {20, "Input x? 0.5"},
          {21, "The arcsine( .5 )= .5235987755982989"},
          {22, ""},
          {23, request},
          {24, ""},
          {25, "status row"}},
         24,
         1},
        {"a terminal of 30 lines: the text window ends above its last line",
         80,
         {"row=30:status row", "row=29:earlier", "at=30:1", "start", "wait=Input x?",
          "keys=0.5{Enter}", "wait=" + request, "keys=k"},
         withRow(30, "status row",
                 rowsFrom(23, {"earlier", title, "Input x? 0.5",
                               "The arcsine( .5 )= .5235987755982989", "", request})),
         29,
         1,
         30},
        {"an overflow ends with the fatal report and the error wait, which discards type-ahead", 80,
         typing({"keys=1e308{Enter}z", "wait=" + hit, "look", "keys=k"}),
         fromTop({title, "Input x? 1e308", "", "Overflow in module QUORVEL  at address 0001:0098",
                  "", hit}),
         7, 1},
        {"Ctrl-C in the entry writes *Break* after the typed text", 80,
         typing({"keys=12{C-c}", "wait=" + hit, "keys=k"}),
         fromTop({title, "Input x? 12*Break*", hit}), 4, 1},
        {"the console's break event in the entry is the break too", 80,
         typing({"keys=12", "wait=Input x? 12", "break", "wait=" + hit, "keys=k"}),
         fromTop({title, "Input x? 12*Break*", hit}), 4, 1},
        {"Ctrl-C ends the final wait as a normal end", 80,
         typing({"keys=0.5{Enter}", "wait=" + request, "keys={C-c}"}),
         fromTop({title, "Input x? 0.5", "The arcsine( .5 )= .5235987755982989", "", request}), 6,
         1},
        {"the break event does not end the final wait", 80,
         typing({"keys=0.5{Enter}", "wait=" + request, "break", "look", "keys={Up}"}),
         fromTop({title, "Input x? 0.5", "The arcsine( .5 )= .5235987755982989", "", request}), 6,
         1},
        // With standard input redirected no key record can carry the break: it ends the run as
        // the break report does, with no error wait, whether sent or typed as Ctrl-C on the
        // console, whose keyboard is not read. The cursor stands after the report.
        {"the break event while the entry reads a pipe",
         80,
         {"input=", "start", "wait=Input x?", "break"},
         fromTop({title, "Input x? *Break*"}),
         2,
         17},
        {"Ctrl-C typed while the entry reads a pipe",
         80,
         {"input=", "start", "wait=Input x?", "keys={C-c}"},
         fromTop({title, "Input x? *Break*"}),
         2,
         17},
        {"the break event while the final wait reads a pipe",
         80,
         {"input=0.5\\r", "start", "wait=" + request, "break"},
         fromTop({title, "Input x? 0.5", "The arcsine( .5 )= .5235987755982989", "", request,
                  "*Break*"}),
         6,
         8},
        {"Ctrl-C typed while the final wait reads a pipe",
         80,
         {"input=0.5\\r", "start", "wait=" + request, "keys={C-c}"},
         fromTop({title, "Input x? 0.5", "The arcsine( .5 )= .5235987755982989", "", request,
                  "*Break*"}),
         6,
         8},
    };
}

TEST_F(WindowsConsole, EachKindOfRunShowsItsRows) {
    for (const RunCase& c : runCases()) {
        SCOPED_TRACE(c.name);
        const DriverRun run = runDriver(c.columns, c.lines, c.steps);
        expectWholeRun(run);
        if (run.looks.empty()) continue;
        const Look& end = run.looks.back();
        expectRows(end, c.rows);
        EXPECT_EQ(end.cursorRow, c.cursorRow);
        EXPECT_EQ(end.cursorColumn, c.cursorColumn);
    }
}

// Fixed: insert mode showed a full block where the half block is the insert cursor.
// The line entry's two shapes are the console's small cursor and a half block (half the cell);
// the console's own shape, here an unusual one, is given back at the end.
TEST_F(WindowsConsole, InsertModeShowsAHalfBlock) {
    struct ShapeStep {
        std::string keys;
        int size;
        int column;  // of the cursor on row 2
    };
    const ShapeStep steps[] = {
        {"", 25, 10},      {"0.5", 25, 13},   {"{Left}{Ins}", 50, 12}, {"{Left}", 25, 11},
        {"{Ins}", 50, 11}, {"{C-r}", 25, 11}, {"{Ins}{C-j}", 25, 11},
    };
    std::vector<std::string> driverSteps = {"shape=70", "start", "wait=Input x?"};
    for (const ShapeStep& step : steps) {
        if (!step.keys.empty()) driverSteps.push_back("keys=" + step.keys);
        driverSteps.push_back("look");
    }
    driverSteps.insert(driverSteps.end(), {"keys={Enter}", "wait=" + request, "keys=k"});
    const DriverRun run = runDriver(80, 25, driverSteps);
    expectWholeRun(run);
    ASSERT_EQ(run.looks.size(), std::size(steps) + 1);
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE("after " + steps[i].keys);
        EXPECT_EQ(run.looks[i].shapeSize, steps[i].size);
        EXPECT_TRUE(run.looks[i].shapeVisible);
        EXPECT_EQ(run.looks[i].cursorRow, 2);
        EXPECT_EQ(run.looks[i].cursorColumn, steps[i].column);
    }
    EXPECT_EQ(run.looks.back().shapeSize, 70);
    EXPECT_TRUE(run.looks.back().shapeVisible);
}

// A console keeps rows that scrolled out above its window: the screen is the window, wherever
// it stands in the buffer, and as the text window scrolls the window moves down the buffer, the
// last row going along with it.
TEST_F(WindowsConsole, TheScreenIsTheWindowOfATallerBuffer) {
    const DriverRun run =
        runDriver(80, 25,
                  {"buffer=100", "window=51", "row=25:status row", "row=24:earlier", "at=25:1",
                   "start", "wait=Input x?", "keys=0.5{Enter}", "wait=" + request, "keys=k"});
    expectWholeRun(run);
    ASSERT_FALSE(run.looks.empty());
    const Look& end = run.looks.back();
    EXPECT_EQ(end.windowTop, 57);  // one row for each of the six scrolls
    expectRows(end, withRow(25, "status row",
                            rowsFrom(18, {"earlier", title, "Input x? 0.5",
                                          "The arcsine( .5 )= .5235987755982989", "", request})));
    EXPECT_EQ(end.cursorRow, 24);
    EXPECT_EQ(end.cursorColumn, 1);
}

// Fixed: on a buffer taller than the window the text window's scroll wrote over the rows above.
// Lines written before the start stay in the buffer above the window, in order and followed by
// every row of the dialogue that scrolled out; at the buffer's end its oldest rows give way.
TEST_F(WindowsConsole, RowsThatScrollOutStayAboveTheWindow) {
    std::vector<std::string> transcript;
    for (int line = 1; line <= 40; ++line) transcript.push_back("line " + std::to_string(line));
    transcript.push_back(title);
    for (int redo = 0; redo < 3; ++redo) {
        transcript.insert(transcript.end(), {"Input x? bad", "", "Redo from start"});
    }
    transcript.insert(transcript.end(),
                      {"Input x? 0.5", "The arcsine( .5 )= .5235987755982989", "", request, ""});
    struct BufferCase {
        std::string name;
        int bufferRows;
    };
    const BufferCase cases[] = {{"a buffer of 300 rows keeps them all", 300},
                                {"a buffer of 30 rows keeps the last ones", 30}};
    for (const BufferCase& c : cases) {
        SCOPED_TRACE(c.name);
        const DriverRun run =
            runDriver(80, 25,
                      {"buffer=" + std::to_string(c.bufferRows), "lines=40", "row=25:status row",
                       "start", "wait=Input x?", "keys=bad{Enter}bad{Enter}bad{Enter}0.5{Enter}",
                       "wait=" + request, "keys=k"});
        expectWholeRun(run);
        ASSERT_FALSE(run.looks.empty());
        const Look& end = run.looks.back();
        // The window's 24 rows above its last one show the end of the transcript, and the rows
        // above it what came before, up to the buffer's top.
        const int shownFrom = static_cast<int>(transcript.size()) - 24;
        const int above = std::min(shownFrom, c.bufferRows - 25);
        EXPECT_EQ(end.windowTop, above + 1);
        std::map<int, std::string> kept;
        for (int row = 1; row <= above; ++row) kept[row] = transcript[shownFrom - above + row - 1];
        EXPECT_EQ(end.above, kept);
        for (int row = 1; row <= 24; ++row) {
            EXPECT_EQ(end.rows.at(row), transcript[shownFrom + row - 1]) << "row " << row;
        }
        EXPECT_EQ(end.rows.at(25), "status row");
    }
}

std::string scratchFile(const std::string& text) {
    char path[] = "/tmp/console_stream_XXXXXX";
    const int file = mkstemp(path);
    EXPECT_EQ(write(file, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    close(file);
    return path;
}

// Fixed: with both streams redirected the fit rule took 80 columns, not the console's width.
// With standard output in a file the entry's echo is on the console's screen and the file gets
// the whole dialogue; with standard input redirected too the screen shows nothing, and the fit
// rule still breaks lines at the console's width. A NO87 value goes to the file in code page 437.
TEST_F(WindowsConsole, OutputToAFile) {
    struct OutputCase {
        std::string name;
        int columns;
        std::vector<std::string> steps;  // after the output's
        std::string written;
        std::string shown;  // on row 1
        int cursorRow;
    };
    const OutputCase cases[] = {
        {"keys from the console",
         80,
         {"start", "keys=0.6{Backspace}5{Enter}", "written=" + request, "keys=k"},
         dialogue,
         "0.5",
         2},
        {"keys from a pipe", 80, {"input=0.5\\rk", "start"}, dialogue, "", 1},
        {"keys from a pipe on 40 columns",
         40,
         {"input=-1234567.5\\rk", "start"},
         "Calculate the arcsine(x)\r\nInput x? -1234567.5\r\nThe arcsine(-1234567.5 )=(\r\n"
         "-1.570796326794897 , 14.71937844483966 )\r\n\r\n" +
             request + "\r\n",
         "",
         1},
        {"a NO87 value outside ASCII",
         80,
         {"environment=NO87=été ±½", "input=0.5\\rk", "start"},
         "\x82t\x82 \xF1\xAB\r\n" + dialogue,
         "",
         1},
    };
    for (const OutputCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = scratchFile("");
        std::vector<std::string> steps = {"output=Z:" + path};
        steps.insert(steps.end(), c.steps.begin(), c.steps.end());
        const DriverRun run = runDriver(c.columns, 25, steps);
        const std::string written = testing_support::fileContents(path);
        std::filesystem::remove(path);
        expectWholeRun(run);
        EXPECT_EQ(written, c.written);
        if (run.looks.empty()) continue;
        expectRows(run.looks.back(), fromTop({c.shown}));
        EXPECT_EQ(run.looks.back().cursorRow, c.cursorRow);
        EXPECT_EQ(run.looks.back().cursorColumn, 1);
    }
}

// Fixed: a NO87 value was written in the ANSI code page (été as ΘtΘ on the console).
// A value set in a Linux shell with a UTF-8 locale reaches the program as its characters, which
// a redirected standard output gets in code page 437.
TEST_F(WindowsConsole, ANo87ValueFromAUtf8ShellIsWrittenInCodePage437) {
    const std::string input = scratchFile("0.5\rk");
    const testing_support::ShellRun run =
        testing_support::runShellCommand("LANG=C.UTF-8 NO87='été ±½' " ARCSINE_WINE_RUN " '" +
                                         windowsBuild() + "/arcsine.exe' < " + input);
    std::filesystem::remove(input);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, "\x82t\x82 \xF1\xAB\r\n" + dialogue);
}

// Fixed: an input file came a byte at a time through a thread; read in blocks, it is given back.
// A file as standard input is left just past the last byte the dialogue took, at each way the
// run ends, however far the program read ahead; the output is the Linux build's.
TEST_F(WindowsConsole, AnInputFileIsLeftJustPastTheBytesTaken) {
    struct InputCase {
        std::string name;
        std::string taken;  // then "rest" follows in the file
    };
    const InputCase cases[] = {
        {"the final key", "0.5\rk"},
        {"the line feed after the line is the final key", "0.5\r\n"},
        {"a redo", "abc\r0.5\rk"},
        {"a line longer than a block read ahead", std::string(70000, '1') + "\rk"},
        {"a fatal error", "1e308\r"},
    };
    for (const InputCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string input = scratchFile(c.taken + "rest"), output = scratchFile("");
        const DriverRun run =
            runDriver(80, 25, {"inputfile=Z:" + input, "output=Z:" + output, "start"});
        const std::string written = testing_support::fileContents(output);
        std::filesystem::remove(input);
        std::filesystem::remove(output);
        expectWholeRun(run);
        EXPECT_EQ(run.inputAt, static_cast<long long>(c.taken.size()));
        const std::string linuxBytes = testing_support::runProgram(c.taken).output;
        EXPECT_TRUE(written == linuxBytes) << written.size() << " bytes written, the Linux build's "
                                           << linuxBytes.size() << "; they begin\n"
                                           << written.substr(0, 200) << "\nand\n"
                                           << linuxBytes.substr(0, 200);
    }
}

// Ctrl-T shows the function key line on the last row, below the text window, and takes it away
// again, at the width and on the last line of the terminal.
TEST_F(WindowsConsole, CtrlTShowsTheFunctionKeyLineOnTheLastRow) {
    struct Terminal {
        int columns, lines;
        std::string fields;
    };
    const Terminal terminals[] = {
        {80, 25, "1       2       3       4       5       6       7       8       9       10"},
        {40, 30, "1       2       3       4       5"},
    };
    for (const Terminal& terminal : terminals) {
        SCOPED_TRACE(terminal.columns);
        const std::string last = std::to_string(terminal.lines);
        const DriverRun run =
            runDriver(terminal.columns, terminal.lines,
                      {"row=" + last + ":old", "start", "wait=Input x?", "keys=12{C-t}", "look",
                       "keys={C-t}", "look", "keys={Enter}", "wait=" + request, "keys=k"});
        expectWholeRun(run);
        ASSERT_EQ(run.looks.size(), 3u);
        EXPECT_EQ(run.looks[0].rows.at(terminal.lines), terminal.fields);
        EXPECT_EQ(run.looks[0].cursorRow, 2);
        EXPECT_EQ(run.looks[0].cursorColumn, 12);
        EXPECT_EQ(run.looks[1].rows.at(terminal.lines), "");
        EXPECT_EQ(run.looks[2].rows.at(2), "Input x? 12");
    }
}

// On a window painted white on blue, the program's cells and the rows it scrolls in are grey on
// black; the rows it moves keep theirs, and the last row is left alone.
TEST_F(WindowsConsole, CellsGetTheTextAttribute) {
    const DriverRun run =
        runDriver(80, 25,
                  {"paint=1F", "row=25:status row", "row=24:earlier", "at=25:1", "start",
                   "wait=Input x?", "keys=0.5{Enter}", "wait=" + request, "keys=k"});
    expectWholeRun(run);
    ASSERT_FALSE(run.looks.empty());
    const Look& end = run.looks.back();
    const std::vector<std::pair<int, std::string>> attributes = {
        {17, "1F*80"}, {18, "1F*80"}, {19, "07*80"}, {20, "07*80"},
        {23, "07*80"}, {24, "07*80"}, {25, "1F*80"},
    };
    for (const auto& [row, runs] : attributes) {
        EXPECT_EQ(end.attributes.at(row), runs) << "row " << row;
    }
    EXPECT_EQ(end.rows.at(18), "earlier");
    EXPECT_EQ(end.rows.at(19), title);
}

}  // namespace
}  // namespace platform::windows::testing

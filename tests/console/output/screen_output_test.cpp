// Console output on the screen, as tables of steps run on the in-memory PC at 80 and 40
// columns: the rows it shows afterwards, the platform cursor and the console's own column.
#include <gtest/gtest.h>

#include "support/console/output/console_fixture.h"
#include "support/gtest/case_name.h"

namespace console::testing {
namespace {

using platform::CursorPosition;

// One row of the table: the screen before, what is run on it and what must be seen afterwards. The
// two expected positions are separate because they part in the deferred wrap: after w characters
// on row 1 the platform cursor still stands at column w while the console's column is already w +
// 1.
struct ScreenCase {
    std::string name;
    CursorPosition start;
    Rows before;
    std::vector<Step> steps;
    // Only the rows listed here are compared, so a row that must stay blank has to be listed with
    // an empty text. An empty list leaves just the cursor, the column and the standard output to
    // check.
    Rows expectedRows;
    CursorPosition expectedCursor;  // where the platform cursor stands
    int expectedColumn;             // the console's column, width + 1 in the deferred wrap
};

// Builds the table for a screen of w columns and 25 rows. Texts and positions at the right edge
// are computed from w, so that one entry meets the same edge at both widths. Rows 1 to 24 are the
// window that scrolls; row 25 lies below it and keeps its text.
std::vector<ScreenCase> screenCases(int w) {
    // Exactly one row of text: writing it from column 1 leaves the console in the deferred wrap,
    // and one more character starts the next row.
    const std::string full(static_cast<std::size_t>(w), 'a');
    const double piHalf = 1.5707963267948966;
    // A number is followed by a blank that counts for the fit but does not show in the expected
    // row text. -1234567.5 thus takes 11 positions: after w - 11 characters it ends exactly at
    // column w, after w - 10 it moves whole to the next row and leaves the column at 12.
    std::vector<ScreenCase> cases = {
        {"real result line",
         {1, 1},
         {},
         {text("The arcsine("), number(2), text(")="), numberLine(piHalf)},
         {{1, "The arcsine( 2 )= 1.570796326794897"}, {2, ""}},
         {2, 1},
         1},
        {"empty text with a line end writes only the line end",
         {3, 1},
         {{3, "kept"}},
         {textLine("")},
         {{3, "kept"}},
         {4, 1},
         1},
        {"a number that fills the row exactly stays on it",
         {1, 1},
         {},
         {text(std::string(static_cast<std::size_t>(w - 11), 'x')), number(-1234567.5)},
         {{1, std::string(static_cast<std::size_t>(w - 11), 'x') + "-1234567.5"}, {2, ""}},
         {1, w},
         w + 1},
        {"one position more and the number moves to the next row",
         {1, 1},
         {},
         {text(std::string(static_cast<std::size_t>(w - 10), 'x')), number(-1234567.5)},
         {{1, std::string(static_cast<std::size_t>(w - 10), 'x')}, {2, "-1234567.5"}},
         {2, 12},
         12},
        {"a row filled exactly and ended advances one row",
         {1, 1},
         {},
         {textLine(full), text("next")},
         {{1, full}, {2, "next"}},
         {2, 5},
         5},
        {"an item longer than the row at column 0 wraps",
         {1, 1},
         {},
         {text(full + "bcd")},
         {{1, full}, {2, "bcd"}},
         {2, 4},
         4},
        {"a line end on the window bottom scrolls rows 1..H-1 and keeps row H",
         {24, 1},
         {{1, "first"}, {2, "second"}, {24, "bottom"}, {25, "status"}},
         {textLine("new")},
         {{1, "second"}, {23, "newtom"}, {24, ""}, {25, "status"}},
         {24, 1},
         1},
        {"the deferred wrap on the window bottom scrolls at the next character",
         {24, 1},
         {{25, "status"}},
         {text(full), characters("z")},
         {{23, full}, {24, "z"}, {25, "status"}},
         {24, 2},
         2},
        {"a start on the last row scrolls the window once before the first output",
         {25, 1},
         {{24, "above"}, {25, "$ run"}},
         {text("Title")},
         {{23, "above"}, {24, "Title"}, {25, "$ run"}},
         {24, 6},
         6},
        {"tab stops every 8 columns, at least one blank",
         {1, 1},
         {},
         {characters("\tA\tBCDEFGHI\tJ")},
         {{1, "        A       BCDEFGHI        J"}},
         {1, 34},
         34},
        {"a tab in the last column enters the deferred wrap",
         {1, w},
         {},
         {characters("\t")},
         {{1, ""}, {2, ""}},
         {1, w},
         w + 1},
        {"0Bh homes to the window top, 0Ch clears the window but not row H",
         {5, 7},
         {{1, "one"}, {24, "bottom"}, {25, "status"}},
         {characters("\x0b"), text("X"), characters("\x0c"), text("Y")},
         {{1, "Y"}, {24, ""}, {25, "status"}},
         {1, 2},
         2},
        {"1Ch steps right and from the last column to the next row",
         {3, w - 1},
         {},
         {characters("\x1c\x1c"), text("R")},
         {{3, ""}, {4, "R"}},
         {4, 2},
         2},
        {"1Ch stays in the last column of the window bottom",
         {24, w},
         {},
         {characters("\x1c")},
         {},
         {24, w},
         w},
        {"1Dh steps left and from column 1 to the row above",
         {3, 2},
         {},
         {characters("\x1d\x1d"), characters("L")},
         {{2, std::string(static_cast<std::size_t>(w - 1), ' ') + "L"}},
         {2, w},
         w + 1},
        {"1Dh stays in column 1 of the window top",
         {1, 1},
         {},
         {characters("\x1d")},
         {},
         {1, 1},
         1},
        {"1Eh and 1Fh stop at the window edges and never scroll",
         {2, 3},
         {{1, "top"}, {25, "status"}},
         {characters("\x1e\x1e\x1e"), characters("\x1f")},
         {{1, "top"}, {25, "status"}},
         {2, 3},
         3},
        {"1Fh stops at the window bottom",
         {23, 3},
         {{1, "top"}},
         {characters("\x1f\x1f\x1f")},
         {{1, "top"}},
         {24, 3},
         3},
        {"characters without a screen function are glyphs, 08h and 7Fh included",
         {1, 1},
         {},
         {characters("a\x08\x7f\x1b")},
         {{1, "a\x08\x7f\x1b"}},
         {1, 5},
         5},
        {"LF moves to the start of the next row like CR",
         {1, 4},
         {},
         {characters("\n"), text("x")},
         {{2, "x"}},
         {2, 2},
         2},
    };
    // The whole line takes 58 positions, so it stays on one row at 80 columns but could not at 40.
    if (w == 80) {
        cases.push_back({"complex result line: a negative number takes the sign position",
                         {1, 1},
                         {},
                         {text("The arcsine("), number(2), text(")=("), number(piHalf), text(","),
                          number(-1.3169578969248166), textLine(")")},
                         {{1, "The arcsine( 2 )=( 1.570796326794897 ,-1.316957896924817 )"}},
                         {2, 1},
                         1});
    }
    // The text up to the second parenthesis takes 26 positions and the number with its sign
    // position and blank 19 more. That makes 45, too many for 40 columns but not for 80. On row 2
    // the 19 positions leave the column at 20.
    if (w == 40) {
        cases.push_back({"40 columns: the fit rule moves the imaginary part to the next row",
                         {1, 1},
                         {},
                         {text("The arcsine("), number(-1234567.5), text(")=("), number(piHalf)},
                         {{1, "The arcsine(-1234567.5 )=("}, {2, " 1.570796326794897"}},
                         {2, 20},
                         20});
    }
    return cases;
}

// The parameter is the screen width in columns.
class ScreenOutput : public ::testing::TestWithParam<int> {};

TEST_P(ScreenOutput, Table) {
    const int w = GetParam();
    for (const ScreenCase& c : screenCases(w)) {
        SCOPED_TRACE(c.name);
        // Each case gets its own PC and console, so no rows, cursor or pending wrap carry over
        // from the case before. The size is given as columns then rows, the cursor as row then
        // column.
        SimConsole fixture({w, 25}, c.start, c.before);
        fixture.run(c.steps);
        for (const auto& [row, content] : c.expectedRows) {
            EXPECT_EQ(fixture.sim.rowText(row), content) << "row " << row;
        }
        EXPECT_EQ(fixture.sim.cursor, c.expectedCursor);
        EXPECT_EQ(fixture.console.state().cursorColumn, c.expectedColumn);
        // Nothing is redirected here, so whatever goes to the screen must not appear on the
        // standard output as well.
        EXPECT_EQ(fixture.sim.standardOutput, "");
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, ScreenOutput, ::testing::Values(80, 40),
                         testing_support::columnsName);

TEST(ScreenOutput, CellsGetTheTextAttribute) {
    SimConsole fixture({80, 25}, {1, 1});
    // Both cells start with an attribute other than the expected 07h, so a write that changed only
    // the character would fail the comparison.
    fixture.sim.cell({1, 1}).attribute = 0x1F;
    fixture.sim.cell({2, 1}).attribute = 0x1F;
    fixture.run({textLine("A")});
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(fixture.sim.cell({1, 1}), (platform::sim::Cell{'A', 0x07}));
    // No character was printed at row 2, column 1, so this cell shows that clearing the window
    // sets the attribute along with the blank.
    fixture.run({characters("\x0c")});
    EXPECT_EQ(fixture.sim.cell({2, 1}), (platform::sim::Cell{' ', 0x07}));
}

TEST(ScreenOutput, BellBeepsWithoutMovingTheCursor) {
    SimConsole fixture({80, 25}, {4, 9});
    // Unlike 08h, which the table shows as a glyph, 07h leaves no character behind: the row stays
    // blank.
    fixture.run({characters("\a\a")});
    EXPECT_EQ(fixture.sim.beeps, 2);
    EXPECT_EQ(fixture.sim.cursor, (CursorPosition{4, 9}));
    EXPECT_EQ(fixture.sim.rowText(4), "");
}

TEST(ScreenOutput, CursorIsHiddenWhileWritingAndGivenBackAtTheEnd) {
    SimConsole fixture({80, 25}, {25, 1});
    fixture.console.restoreScreen();  // nothing reached the screen yet: nothing to give back
    EXPECT_EQ(fixture.sim.cursor, (CursorPosition{25, 1}));

    fixture.run({text("ab")});
    EXPECT_EQ(fixture.sim.shape, platform::hiddenCursor);
    fixture.console.setCursorShape(platform::halfBlockCursor);
    EXPECT_EQ(fixture.sim.shape, platform::halfBlockCursor);
    // The start on row 25 scrolled the window once and put the output on row 24, where two
    // characters leave the cursor at column 3.
    EXPECT_EQ(fixture.sim.cursor, (CursorPosition{24, 3}));
    // A further write hides the cursor again, so a shape set by the caller lasts only until the
    // next output.
    fixture.run({text("c")});
    EXPECT_EQ(fixture.sim.shape, platform::hiddenCursor);

    fixture.console.restoreScreen();
    EXPECT_EQ(fixture.sim.shape, (platform::CursorShape{6, 7}));
    EXPECT_EQ(fixture.sim.cursor, (CursorPosition{24, 4}));
}

TEST(ScreenOutput, PlaceCursorMovesTheNextCharacterAndHides) {
    SimConsole fixture({80, 25}, {1, 1});
    // A shape is set first, so that the hidden one seen below comes from placeCursor and not from
    // an earlier write.
    fixture.console.setCursorShape(platform::underlineCursor);
    fixture.console.placeCursor(7, 30);
    EXPECT_EQ(fixture.sim.cursor, (CursorPosition{7, 30}));
    EXPECT_EQ(fixture.sim.shape, platform::hiddenCursor);
    fixture.run({text("p")});
    EXPECT_EQ(fixture.sim.cell({7, 30}).character, 'p');
}

TEST(ScreenOutput, ScreenLineEndGoesToTheScreenWhenOutputIsRedirected) {
    // The last argument redirects the output. The line end must still move the screen cursor,
    // while the redirected text stays empty and its column stays 0.
    SimConsole fixture({80, 25}, {5, 10}, {}, true);
    fixture.console.screenLineEnd();
    EXPECT_EQ(fixture.sim.cursor, (CursorPosition{6, 1}));
    EXPECT_EQ(fixture.sim.standardOutput, "");
    EXPECT_EQ(fixture.console.outputColumn(), 0);
}

// The end clears a text the run left on the bottom row, and leaves a row it never wrote alone.
// An empty text stands for the row blanked.
TEST(ScreenOutput, TheEndClearsATextLeftOnTheBottomRow) {
    // Each pair holds the steps on the bottom row and the text expected there after the end. The
    // old text is not brought back once the run has written over it, even if the run blanked the
    // row itself.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{}, "shell"}, {{"1       2"}, ""}, {{"1       2", ""}, ""}};
    for (const auto& [bottomRows, left] : cases) {
        SimConsole fixture({80, 25}, {5, 1}, {{25, "shell"}});
        // Some output has to reach the screen first, because restoreScreen does nothing before
        // that. It also moves the cursor to row 6, where it must still stand after the bottom row
        // was written.
        fixture.run({textLine("x")});
        for (const std::string& row : bottomRows) {
            if (row.empty()) {
                fixture.console.clearBottomRow();
            } else {
                fixture.console.writeBottomRow(row);
            }
        }
        fixture.console.restoreScreen();
        EXPECT_EQ(fixture.sim.rowText(25), left) << bottomRows.size();
        EXPECT_EQ(fixture.sim.cursor, (CursorPosition{6, 1}));
    }
}

// The console holds a size or a cursor beyond what a platform may report to the bounds, so
// that a screen wider than 255 columns is written as one of 255.
TEST(ScreenOutput, SetUpHoldsTheSizeAndTheCursorToTheBounds) {
    struct SetUpCase {
        platform::ScreenSize reported;
        CursorPosition reportedCursor;
        int width, height;
        CursorPosition cursor;
        bool scrollAtFirstOutput;
    };
    // Width is held to 1..255 and height to 2..255, the cursor row to the window bottom, one less
    // than the height. With 300 rows reported the height is 255, so a cursor on row 300 is held to
    // row 254 and, having stood below the window, asks for a scroll at the first output.
    const SetUpCase cases[] = {
        {{80, 25}, {5, 9}, 80, 25, {5, 9}, false},
        {{300, 25}, {3, 290}, 255, 25, {3, 255}, false},
        {{80, 300}, {300, 1}, 80, 255, {254, 1}, true},
        {{0, 1}, {0, 0}, 1, 2, {1, 1}, false},
    };
    for (const SetUpCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.reported.columns << "x" << c.reported.rows);
        // No step is run, so the state compared is the one set-up leaves.
        SimConsole fixture(c.reported, c.reportedCursor);
        const ConsoleState& state = fixture.console.state();
        EXPECT_EQ(state.width, c.width);
        EXPECT_EQ(state.height, c.height);
        EXPECT_EQ(state.windowBottom, c.height - 1);
        EXPECT_EQ((CursorPosition{state.cursorRow, state.cursorColumn}), c.cursor);
        EXPECT_EQ(state.scrollAtFirstOutput, c.scrollAtFirstOutput);
    }
    // The simulated screen really has 300 columns, yet the 256th character must land on row 2.
    SimConsole wide({300, 25}, {1, 1});
    wide.run({characters(std::string(256, 'x'))});
    EXPECT_EQ(wide.sim.rowText(1), std::string(255, 'x'));
    EXPECT_EQ(wide.sim.rowText(2), "x");
}

}  // namespace
}  // namespace console::testing

// The whole program on the in-memory PC: the rows of each kind of run, where the cursor ends,
// and the exit code.
#include <gtest/gtest.h>

#include "app/program_flow.h"
#include "platform/sim/sim_platform.h"
#include "support/typing/sim_keys.h"

namespace app {
namespace {

using platform::CursorPosition;
using platform::sim::ProcessEnded;
using platform::sim::SimPlatform;
using testing_support::typed;

// The simulated platform ends the process by throwing, and the exit code travels in the exception.
// The platform object belongs to the caller, so its screen, keys and cursor can still be examined
// after the program has ended.
int runOn(SimPlatform& sim) {
    try {
        runProgram(sim);
    } catch (const ProcessEnded& ended) {
        return ended.exitCode;
    }
}

void expectRows(const SimPlatform& sim, const std::vector<std::string>& rows) {
    for (std::size_t row = 0; row < rows.size(); ++row) {
        EXPECT_EQ(sim.rowText(static_cast<int>(row) + 1), rows[row]) << "row " << row + 1;
    }
    // The row below the expected ones must be empty, otherwise surplus output would go unnoticed.
    EXPECT_EQ(sim.rowText(static_cast<int>(rows.size()) + 1), "");
}

struct RunCase {
    std::string typedLine;
    std::vector<std::string> rows;
};

// A key typed ahead during the calculation ends the final wait at its first poll.
TEST(ProgramScreen, EachKindOfRunShowsItsRows) {
    const std::string title = "Calculate the arcsine(x)", request = "PRESS ANY KEY TO CONTINUE";
    // Numbers are written with 16 digits and a leading column for the sign, so 1.5707963267948966
    // appears as 1.570796326794897 after a blank or a minus. An empty or blank entry counts as 0.
    const RunCase cases[] = {
        {"0.5", {title, "Input x? 0.5", "The arcsine( .5 )= .5235987755982989", "", request}},
        {"1", {title, "Input x? 1", "The arcsine( 1 )= 1.570796326794897", "", request}},
        {"-1", {title, "Input x? -1", "The arcsine(-1 )=-1.570796326794897", "", request}},
        {"0", {title, "Input x? 0", "The arcsine( 0 )= 0", "", request}},
        {"", {title, "Input x?", "The arcsine( 0 )= 0", "", request}},
        {"   ", {title, "Input x?", "The arcsine( 0 )= 0", "", request}},
        {"2",
         {title, "Input x? 2", "The arcsine( 2 )=( 1.570796326794897 ,-1.316957896924817 )", "",
          request}},
        {"-2",
         {title, "Input x? -2", "The arcsine(-2 )=(-1.570796326794897 , 1.316957896924817 )", "",
          request}},
        {"-1e20",
         {title, "Input x? -1e20", "The arcsine(-1D+20 )=(-1.570796326794897 , 46.74484904044086 )",
          "", request}},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.typedLine);
        SimPlatform sim;
        // Enter ends the entry; k is the key typed ahead for the final wait.
        sim.keys = typed(c.typedLine + "\rk");
        EXPECT_EQ(runOn(sim), 0);
        expectRows(sim, c.rows);
        // No key may be left over: this shows that the wait took k.
        EXPECT_TRUE(sim.keys.empty());
        // The request stands on row 5 and the cursor ends at the start of the next row.
        EXPECT_EQ(sim.cursor, (CursorPosition{6, 1}));
        EXPECT_EQ(sim.shape, (platform::CursorShape{6, 7}));
        EXPECT_TRUE(sim.breakCheckingOn);
    }
}

// The smallest double above 1 is written as 1 but takes the complex path; the imaginary part's
// last digits follow the last place of the square computed by pow.
TEST(ProgramScreen, TheSmallestDoubleAboveOneIsComplex) {
    SimPlatform sim;
    sim.keys = typed("1.0000000000000002\rk");
    EXPECT_EQ(runOn(sim), 0);
    // Only the start of the row is compared. For x = 1 + 2.2e-16 the imaginary part is about the
    // root of 4.4e-16, which is 2.107e-8, and its later digits are left open.
    EXPECT_EQ(sim.rowText(3).rfind("The arcsine( 1 )=( 1.570796326794897 ,-2.10734", 0), 0u)
        << sim.rowText(3);
}

TEST(ProgramScreen, OverflowEndsWithTheFatalReportAndTheErrorWait) {
    SimPlatform sim;
    sim.keys = typed("1e308\rz");  // z is typed ahead and discarded by the wait
    // This key arrives only after the keys typed ahead are gone. If z were enough to end the wait,
    // k would still be there at the check below.
    sim.keysTypedLater = typed("k");
    // The exit code is 0 even after a fatal error.
    EXPECT_EQ(runOn(sim), 0);
    expectRows(sim, {"Calculate the arcsine(x)", "Input x? 1e308", "",
                     "Overflow in module QUORVEL  at address 0001:0098", "",
                     "Hit any key to return to system"});
    EXPECT_TRUE(sim.keysTypedLater.empty());
    EXPECT_EQ(sim.cursor, (CursorPosition{7, 1}));
}

TEST(ProgramScreen, RedoScreensThenTheResult) {
    SimPlatform sim;
    // The three refused entries cover the three kinds of redo: abc gives no message of its own,
    // 1e999 is beyond a double and gives Overflow, and 5.5% gives Type mismatch.
    sim.keys = typed("abc\r1e999\r5.5%\r0.5\rk");
    EXPECT_EQ(runOn(sim), 0);
    expectRows(sim, {"Calculate the arcsine(x)", "Input x? abc", "", "Redo from start",
                     "Input x? 1e999", "", "Overflow", "Redo from start", "Input x? 5.5%", "",
                     "Type mismatch", "Redo from start", "Input x? 0.5",
                     "The arcsine( .5 )= .5235987755982989", "", "PRESS ANY KEY TO CONTINUE"});
}

TEST(ProgramScreen, BreakKeyInTheEntryWritesBreakAfterTheTypedText) {
    // The second round breaks an entry in which nothing was typed yet.
    for (const std::string& before : {std::string("12"), std::string()}) {
        SimPlatform sim;
        sim.keys = typed(before);
        sim.keys.push_back(testing_support::ctrlC);
        sim.keysTypedLater = typed("k");
        EXPECT_EQ(runOn(sim), 0);
        // Unlike after the overflow report, no empty row comes before the error wait.
        expectRows(sim, {"Calculate the arcsine(x)", "Input x? " + before + "*Break*",
                         "Hit any key to return to system"});
        EXPECT_EQ(sim.cursor, (CursorPosition{4, 1}));
        EXPECT_TRUE(sim.breakCheckingOn);
    }
}

TEST(ProgramScreen, CtrlCEndsTheFinalWaitAsANormalEnd) {
    SimPlatform sim;
    sim.keys = typed("0.5\r");
    sim.keys.push_back(testing_support::ctrlC);
    EXPECT_EQ(runOn(sim), 0);
    EXPECT_EQ(sim.rowText(5), "PRESS ANY KEY TO CONTINUE");
    // A break in the final wait writes nothing: neither the break text nor an error wait follows
    // the request.
    EXPECT_EQ(sim.rowText(6), "");
    EXPECT_EQ(sim.cursor, (CursorPosition{6, 1}));
}

TEST(ProgramScreen, CtrlBreakDoesNotEndTheFinalWait) {
    SimPlatform sim;
    sim.keys = typed("0.5\r");
    sim.keys.push_back(testing_support::ctrlBreak);
    sim.keys.push_back(testing_support::upArrow);
    EXPECT_EQ(runOn(sim), 0);
    // Both keys must be gone. Had Ctrl-Break ended the wait, the arrow key would still be waiting.
    EXPECT_TRUE(sim.keys.empty());
}

TEST(ProgramScreen, StartingOnTheLastRowScrollsOnceBeforeTheTitle) {
    SimPlatform sim;
    sim.fillRow(25, "status row");
    sim.fillRow(24, "earlier");
    sim.cursor = {25, 1};
    sim.keys = typed("0.5\rk");
    EXPECT_EQ(runOn(sim), 0);
    EXPECT_EQ(sim.rowText(25), "status row");
    // The text scrolls six times within rows 1 to 24, while row 25 stays. One scroll comes before
    // the title, which is then written on row 24, and one follows after each of the five rows of
    // the run. So the earlier text moves from 24 to 18, the title from 24 to 19, and the request
    // ends on 23.
    EXPECT_EQ(sim.rowText(18), "earlier");
    EXPECT_EQ(sim.rowText(19), "Calculate the arcsine(x)");
    EXPECT_EQ(sim.rowText(23), "PRESS ANY KEY TO CONTINUE");
    EXPECT_EQ(sim.cursor, (CursorPosition{24, 1}));
}

}  // namespace
}  // namespace app

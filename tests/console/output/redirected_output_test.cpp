// Console output with standard output redirected: the bytes written and the output column.
#include <gtest/gtest.h>

#include "support/console/output/console_fixture.h"

namespace console::testing {
namespace {

// Each case replays its steps on a fresh simulated console whose standard output is redirected,
// then compares the exact bytes and the column the console has counted. The screen must stay as it
// was, so a byte that strays there fails the case too.
struct RedirectedCase {
    std::string name;
    int width;
    std::vector<Step> steps;
    std::string expectedBytes;
    int expectedColumn;
};

TEST(RedirectedOutput, Table) {
    const std::string longLine(100, 'q');
    // The column decides when the console inserts CR LF. At width 40 the first texts and number
    // take 26 columns and the next number 19; 45 does not fit, so it starts a new line and leaves
    // column 19.
    const std::vector<RedirectedCase> cases = {
        {"result line ends in CR LF",
         80,
         {text("The arcsine("), number(2), text(")="), numberLine(1.5707963267948966)},
         "The arcsine( 2 )= 1.570796326794897 \r\n",
         0},
        {"empty text with a line end", 80, {textLine("")}, "\r\n", 0},
        {"the fit rule uses the screen width",
         40,
         {text("The arcsine("), number(-1234567.5), text(")=("), number(1.5707963267948966)},
         "The arcsine(-1234567.5 )=(\r\n 1.570796326794897 ",
         19},
        {"a long line is never broken by the console",
         40,
         {text(longLine), text("")},
         longLine + "\r\n",
         0},
        {"the column saturates instead of wrapping",
         80,
         {text(std::string(300, 'r')), text("s")},
         std::string(300, 'r') + "\r\ns",
         1},
        {"LF becomes CR LF and 00h is dropped",
         80,
         {characters(std::string("a\nb\0c", 5))},
         "a\r\nbc",
         2},
        {"control characters go out unchanged and do not count",
         80,
         {characters("x\a\t\x1c")},
         "x\a\t\x1c",
         1},
    };
    for (const RedirectedCase& c : cases) {
        SCOPED_TRACE(c.name);
        SimConsole fixture({c.width, 25}, {3, 1}, {}, true);
        fixture.run(c.steps);
        EXPECT_EQ(fixture.sim.standardOutput, c.expectedBytes);
        EXPECT_EQ(fixture.console.outputColumn(), c.expectedColumn);
        // Row 3 is where the cursor starts, so any output on the screen would show here or move
        // the cursor.
        EXPECT_EQ(fixture.sim.rowText(3), "");
        EXPECT_EQ(fixture.sim.cursor, (platform::CursorPosition{3, 1}));
        EXPECT_EQ(fixture.sim.beeps, 0);
    }
}

}  // namespace
}  // namespace console::testing

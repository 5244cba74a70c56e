// The program itself, with redirected standard streams: the exact bytes it writes and its
// exit code.
#include <gtest/gtest.h>

#include "support/program_run.h"

namespace {

using testing_support::runProgram;

const std::string title = "Calculate the arcsine(x)\r\n";
const std::string request = "\r\nPRESS ANY KEY TO CONTINUE\r\n";

struct ByteCase {
    std::string input;
    std::string output;
};

TEST(EndToEnd, RedirectedRunsWriteExactlyTheseBytes) {
    const ByteCase cases[] = {
        {"0.5\rk", title + "Input x? 0.5\r\nThe arcsine( .5 )= .5235987755982989 \r\n" + request},
        {"2\rk",
         title + "Input x? 2\r\nThe arcsine( 2 )=( 1.570796326794897 ,-1.316957896924817 )\r\n" +
             request},
        {"-2\rk",
         title + "Input x? -2\r\nThe arcsine(-2 )=(-1.570796326794897 , 1.316957896924817 )\r\n" +
             request},
        {"-1e20\rk", title +
                         "Input x? -1e20\r\nThe arcsine(-1D+20 )=(-1.570796326794897 , "
                         "46.74484904044086 )\r\n" +
                         request},
        // A line feed after the carriage return is one more byte: it answers the key request.
        {"1\r\n", title + "Input x? 1\r\nThe arcsine( 1 )= 1.570796326794897 \r\n" + request},
        {"abc\r1e999\r5.5%\r0\rk",
         title +
             "Input x? abc\r\n\r\nRedo from start\r\nInput x? 1e999\r\n\r\nOverflow\r\nRedo from "
             "start\r\nInput x? 5.5%\r\n\r\nType mismatch\r\nRedo from start\r\nInput x? "
             "0\r\nThe arcsine( 0 )= 0 \r\n" +
             request},
        // The end of the input at the final wait is a normal end with nothing more written.
        {"-1\r", title + "Input x? -1\r\nThe arcsine(-1 )=-1.570796326794897 \r\n" + request},
        // Fatal errors: the report, no error wait.
        {"1e308\rk",
         title + "Input x? 1e308\r\n\r\nOverflow in module QUORVEL  at address 0001:0098\r\n"},
        // With both streams redirected the entry echoes nowhere, and neither the end of the
        // input nor the break key writes the line again: the text was never written out.
        {"0.5", title + "Input x? \r\nInput past end of file in module QUORVEL  at address "
                        "0001:0020\r\n"},
        {"",
         title + "Input x? \r\nInput past end of file in module QUORVEL  at address 0001:0020\r\n"},
        // Fixed: the end of redirected input applied the pending typed batch before error 62.
        // The end of the input leaves the characters typed after the last editing key unapplied,
        // and moves over the text from the cursor to its end: that tail reaches the output.
        {"123\x0b"
         "9",
         title +
             "Input x? 123\r\nInput past end of file in module QUORVEL  at address 0001:0020\r\n"},
        {"abc\x1d"
         "12",
         title +
             "Input x? c\r\nInput past end of file in module QUORVEL  at address 0001:0020\r\n"},
        // A byte 3 in the line is the break key.
        {"12\x03"
         "5\rk",
         title + "Input x? *Break*"},
    };
    for (const ByteCase& c : cases) {
        SCOPED_TRACE(c.input);
        const auto run = runProgram(c.input);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.termSignal, 0);
        EXPECT_EQ(run.output, c.output);
    }
}

TEST(EndToEnd, SoftwareSwitchIsEchoedBeforeTheTitle) {
    const auto run = runProgram("abc\r", {"NO87=  on"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, "on\r\n" + title +
                              "Input x? abc\r\n\r\nRedo from start\r\nInput x? \r\nInput past end "
                              "of file in module QUORVEL  at address 0001:0020\r\n");
}

TEST(EndToEnd, SoftwareArithmeticGivesTheSameResult) {
    for (const char* input : {"2\rk", "-1e20\rk", "0.5\rk", "1e308\r"}) {
        SCOPED_TRACE(input);
        const auto hardware = runProgram(input);
        const auto software = runProgram(input, {"NO87=on"});
        EXPECT_EQ(software.exitCode, 0);
        EXPECT_EQ(software.output, "on\r\n" + hardware.output);
    }
}

// Reading a directory fails with EISDIR: the critical-error table's "any other condition".
TEST(EndToEnd, AFailingReadOfStandardInputIsADeviceError) {
    const auto run = testing_support::runProgramOnInputPath("/");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, title +
                              "Input x? \r\nDevice I/O error in module QUORVEL  at address "
                              "0001:0020\r\n");
}

}  // namespace

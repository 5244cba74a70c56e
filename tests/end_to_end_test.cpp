// The program itself, with redirected standard streams.
#include <gtest/gtest.h>

#include <csignal>

#include "support/program_run.h"

namespace {

using testing_support::runProgram;

// The typed answer ends at the carriage return, and the k that follows serves the key wait.
// Searching backwards from position 0 can match only at the very start, so no output may come
// before the title and prompt.
TEST(EndToEnd, RealResultRunEndsNormally) {
    const auto run = runProgram("0.5\rk");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output.rfind("Calculate the arcsine(x)\r\nInput x? ", 0), 0u) << run.output;
    EXPECT_NE(run.output.find(".5235987755982989 \r\n\r\nPRESS ANY KEY TO CONTINUE\r\n"),
              std::string::npos)
        << run.output;
}

TEST(EndToEnd, SoftwareArithmeticEchoesTheSwitchFirstAndGivesTheSameResult) {
    const auto hardware = runProgram("2\rk");
    const auto software = runProgram("2\rk", {"NO87=   on"});
    EXPECT_EQ(software.exitCode, 0);
    // The two runs may differ only by the echoed line in front, so every later byte, digits
    // included, has to agree between them.
    EXPECT_EQ(software.output, "on\r\n" + hardware.output);
}

TEST(EndToEnd, OverflowingStoreEndsWithTheFatalReport) {
    const auto run = runProgram("1e308\r");
    // A fatal run-time error is still an orderly end: exit code 0, no signal, and the report is
    // found in the output.
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.termSignal, 0);
    EXPECT_NE(run.output.find("\r\nOverflow in module QUORVEL  at address 0001:0098\r\n"),
              std::string::npos)
        << run.output;
    // The store fails before the result is printed, so not even its opening words may appear.
    EXPECT_EQ(run.output.find("The arcsine("), std::string::npos);
}

TEST(EndToEnd, EndOfInputAtTheKeyWaitIsANormalEnd) {
    // Nothing follows the carriage return, so the key wait meets the end of input instead of a
    // key.
    const auto run = runProgram("-1\r");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.output.find("PRESS ANY KEY TO CONTINUE\r\n"), std::string::npos);
}

}  // namespace

// Successive runs of the program can share one input, as the README promises scripts: each run
// takes exactly the bytes of its own dialogue (a line ended by CR, the LF after it as the key)
// and leaves the rest to the next run, from a file as from a pipe. So the runs on the shared
// input write, byte for byte, what the runs of each line on its own write.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/shell_run.h"

namespace app::testing {
namespace {

struct SharedInput {
    const char* name;
    std::vector<std::string> values;
};

std::vector<std::string> hundredValues() {
    std::vector<std::string> values;
    for (int step = -50; step < 50; ++step) values.push_back(std::to_string(step * 0.03));
    return values;
}

const SharedInput sharedInputs[] = {
    {"RealAndComplexResults", {"0.5", "-2", "2", ".25"}},
    // A run-time error ends its run before the key request: the LF left is nothing to the
    // next run's line editor.
    {"ARunTimeErrorLeavesTheRest", {"0.5", "1e308", "-0.5"}},
    {"AHundredValues", hundredValues()},
};

std::string valueArguments(const std::vector<std::string>& values) {
    std::string arguments;
    for (const std::string& value : values) arguments += " '" + value + "'";
    return arguments;
}

std::string eachOnItsOwn(const std::vector<std::string>& values) {
    std::string output;
    for (const std::string& value : values) {
        output += testing_support::runProgram(value + "\r\n").output;
    }
    return output;
}

TEST(SuccessiveRuns, ShareOneInputFromAFileOrAPipe) {
    for (const SharedInput& input : sharedInputs) {
        const std::string expected = eachOnItsOwn(input.values);
        ASSERT_NE(expected.find("The arcsine("), std::string::npos) << input.name;
        const std::string arguments = valueArguments(input.values);
        const std::string print = "printf '%s\\r\\n'" + arguments;
        const std::string runs = "for x in" + arguments + "; do arcsine; done";
        const std::pair<const char*, std::string> forms[] = {
            {"file", print + " > values.txt; " + runs + " < values.txt"},
            {"pipe", print + " | " + runs},
        };
        for (const auto& [form, command] : forms) {
            EXPECT_EQ(testing_support::runShellCommand(command).output, expected)
                << input.name << " from a " << form;
        }
    }
}

}  // namespace
}  // namespace app::testing

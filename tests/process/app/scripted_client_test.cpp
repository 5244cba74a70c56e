// The program driven by a script on a pseudo-terminal, as expect and pexpect drive interactive
// programs: each line is sent with sendline, which ends it with LF, and the results are what
// the same numbers give through redirected input.
#include <cstdlib>
#include <sstream>

#include <gtest/gtest.h>

#include "support/process_state.h"
#include "support/program_run.h"

namespace {

using testing_support::commandOutput;
using testing_support::programPath;

// Runs the program once for each value in argv[2:], and prints the line of its result with the
// control sequences taken out.
constexpr const char* client = R"(
import re, sys, pexpect
for value in sys.argv[2:]:
    child = pexpect.spawn(sys.argv[1], env={'TERM': 'xterm', 'LANG': 'C.UTF-8'},
                          encoding='utf-8', timeout=60)
    child.expect_exact('Input x? ')
    child.sendline(value)
    child.expect_exact('PRESS ANY KEY TO CONTINUE')
    shown = re.sub(r'\x1b\[[0-9;?]*[A-Za-z]', '\n', child.before)
    print([line for line in shown.split('\n') if 'The arcsine' in line][0].strip())
    child.send('k')
    child.expect(pexpect.EOF)
)";

bool pexpectInstalled() {
    return std::system("python3 -c 'import pexpect' 2>/dev/null") == 0;
}

// The result line of a run with the number as redirected input, without its trailing blank.
std::string redirectedResult(const std::string& value) {
    const std::string output = testing_support::runProgram(value + "\r\n").output;
    const std::size_t start = output.find("The arcsine");
    const std::size_t end = output.find_last_not_of(' ', output.find("\r\n", start) - 1);
    return output.substr(start, end + 1 - start);
}

// Fixed: a line ended with LF, as sendline ends it, was never taken and the script hung.
TEST(ScriptedClient, ComputesAListOfValuesWithSendline) {
    if (!pexpectInstalled()) GTEST_SKIP() << "python3-pexpect is not installed";
    const std::vector<std::string> values = {"0.5", "-1", "0.25", "1E-3", "2"};
    std::string command =
        "python3 -c \"$(cat <<'EOF'\n" + std::string(client) + "\nEOF\n)\" " + programPath();
    std::string expected;
    for (const std::string& value : values) {
        command += " " + value;
        expected += redirectedResult(value) + "\n";
    }
    EXPECT_EQ(commandOutput(command + " 2>&1"), expected);
}

}  // namespace

#include "support/transcript/sim_run_check.h"

#include <algorithm>
#include <exception>

#include "app/program.h"
#include "platform/sim/sim_platform.h"
#include "support/sim_keys.h"
#include "support/transcript/dialogue_check.h"

namespace testing_support {

namespace {

using platform::sim::SimPlatform;

constexpr platform::KeyRecord anyKey{0x25, 'k'};

// The function-key line of a screen this wide: a field of 8 per key, its number then blanks.
std::string functionKeyLine(int width) {
    std::string line;
    for (int key = 1; key <= width / 8; ++key) {
        std::string field = std::to_string(key);
        field.resize(8, ' ');
        line += field;
    }
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

// Every row the run showed, oldest first, from the first that is not blank; the function-key
// line is not part of the dialogue.
std::vector<std::string> screenRows(SimPlatform& sim) {
    std::vector<std::string> rows = sim.scrolledOff;
    for (int row = 1; row <= sim.screenSize().rows; ++row) rows.push_back(sim.rowText(row));
    std::erase(rows, functionKeyLine(sim.screenSize().columns));
    const auto first =
        std::find_if(rows.begin(), rows.end(), [](auto& row) { return !row.empty(); });
    rows.erase(rows.begin(), first);
    return rows;
}

// What the start-up writes to standard output for the NO87 entry: its value after the blanks.
std::string switchEcho(const std::optional<std::string>& no87) {
    if (!no87) return {};
    const std::string value = no87->substr(std::min(no87->find_first_not_of(' '), no87->size()));
    return value.empty() ? value : value + "\r\n";
}

void setUp(SimPlatform& sim, const SimRun& run) {
    sim.outputIsConsole = !run.outputRedirected;
    sim.inputIsConsole = !run.inputRedirected;
    if (run.no87) sim.setEnvironment({"NO87=" + *run.no87});
    sim.cursor = {run.startRow, 1};
    sim.keys = run.keys;
    sim.keys.insert(sim.keys.end(), {enterKey, enterKey, anyKey});
    sim.keysTypedLater = {anyKey};
    sim.standardInput = run.input;
}

std::optional<std::string> endProblem(const SimPlatform& sim, std::optional<int> exitCode) {
    if (!exitCode) return "the run did not end through the termination sequence";
    if (*exitCode != 0) return "exit code " + std::to_string(*exitCode);
    if (!sim.breakCheckingOn) return "the break-checking setting was not given back";
    return std::nullopt;
}

std::optional<std::string> outputProblem(SimPlatform& sim, const SimRun& run) {
    const std::string echo = switchEcho(run.no87);
    if (!sim.standardOutput.starts_with(echo)) return "standard output lacks the NO87 echo";
    if (run.outputRedirected) {
        return dialogueProblem(
            outputLines(std::string_view(sim.standardOutput).substr(echo.size())), {0, false});
    }
    if (sim.standardOutput != echo) return "standard output holds more than the NO87 echo";
    return dialogueProblem(screenRows(sim), {sim.screenSize().columns, !run.inputRedirected});
}

}  // namespace

std::optional<std::string> simRunProblem(const SimRun& run) {
    SimPlatform sim(run.size);
    setUp(sim, run);
    std::optional<int> exitCode;
    try {
        app::runProgram(sim);
    } catch (const platform::sim::ProcessEnded& ended) {
        exitCode = ended.exitCode;
    } catch (const std::exception& error) {
        return std::string("the run ended by an exception: ") + error.what();
    }
    if (auto problem = endProblem(sim, exitCode)) return problem;
    return outputProblem(sim, run);
}

}  // namespace testing_support

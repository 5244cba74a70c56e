#include "support/transcript/sim_run_check.h"

#include <algorithm>
#include <exception>

#include "app/program_flow.h"
#include "console/input/function_key_line.h"
#include "platform/pc_key_codes.h"
#include "platform/sim/sim_platform.h"
#include "support/transcript/dialogue_check.h"
#include "support/typing/sim_keys.h"

namespace testing_support {

namespace {

using platform::sim::SimPlatform;

constexpr platform::KeyRecord anyKey = platform::pc::typed('k');

// The function-key line of a screen this wide as a row of the screen shows it.
std::string functionKeyRow(int width) {
    std::string line = console::functionKeyLine(width);
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

// The rows above the cursor's, oldest first: those that scrolled off, then the screen's.
std::vector<std::string> rowsAboveCursor(const SimPlatform& sim) {
    std::vector<std::string> rows = sim.scrolledOff;
    for (int row = 1; row < sim.cursor.row; ++row) rows.push_back(sim.rowText(row));
    return rows;
}

void dropLeadingBlankRows(std::vector<std::string>& rows) {
    rows.erase(rows.begin(),
               std::find_if(rows.begin(), rows.end(), [](auto& row) { return !row.empty(); }));
}

// The rows that the NO87 echo shows: written at the start like standard output on the
// console, and ended by its line end.
std::vector<std::string> echoRows(const SimRun& run, const std::string& echo) {
    SimPlatform screen(run.size);
    screen.cursor = {run.startRow, 1};
    screen.writeStandardOutput(echo);
    std::vector<std::string> rows = rowsAboveCursor(screen);
    dropLeadingBlankRows(rows);
    return rows;
}

// Every row the run showed after the echo, oldest first, from the first that is not blank;
// the function-key line is not part of the dialogue.
std::optional<std::vector<std::string>> dialogueRows(SimPlatform& sim,
                                                     const std::vector<std::string>& echo) {
    std::vector<std::string> rows = sim.scrolledOff;
    for (int row = 1; row <= sim.screenSize().rows; ++row) rows.push_back(sim.rowText(row));
    dropLeadingBlankRows(rows);
    if (rows.size() < echo.size() || !std::equal(echo.begin(), echo.end(), rows.begin())) {
        return std::nullopt;
    }
    rows.erase(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(echo.size()));
    std::erase(rows, functionKeyRow(sim.screenSize().columns));
    dropLeadingBlankRows(rows);
    return rows;
}

void setUp(SimPlatform& sim, const SimRun& run) {
    sim.outputIsConsole = !run.outputRedirected;
    sim.inputIsConsole = !run.inputRedirected;
    if (run.no87) sim.setEnvironment({"NO87=" + *run.no87});
    sim.cursor = {run.startRow, 1};
    sim.keys = run.keys;
    sim.keys.insert(sim.keys.end(), {enterKey, enterKey, anyKey});
    sim.keysTypedLater = {anyKey};
    sim.beforeRead = [&sim, rhythm = run.typingRhythm, reads = 0]() mutable {
        sim.missedKeyChecks = (rhythm >> (reads++ % 8)) & 1;
    };
    sim.standardInput = run.input;
}

std::optional<std::string> endProblem(const SimPlatform& sim, std::optional<int> exitCode) {
    if (!exitCode) return "the run did not end through the termination sequence";
    if (*exitCode != 0) return "exit code " + std::to_string(*exitCode);
    if (!sim.breakCheckingOn) return "the break-checking setting was not given back";
    return std::nullopt;
}

// Every character the run typed, and the blank; the digits when the function-key line was
// shown, as the report's own scrolling may leave part of it behind.
std::string leftovers(const SimRun& run) {
    std::string characters = " ";
    for (const platform::KeyRecord& key : run.keys) characters += static_cast<char>(key.character);
    characters.append(run.input.begin(), run.input.end());
    if (characters.find('\x14') != std::string::npos) characters += "0123456789";
    return characters;
}

// The problem followed by the rows it was found in, one a line between bars.
std::optional<std::string> withRows(std::optional<std::string> problem,
                                    const std::vector<std::string>& rows) {
    if (!problem) return problem;
    for (const std::string& row : rows) *problem += "\n|" + row + "|";
    return problem;
}

// Standard output on the console is the screen, the echo's rows above the dialogue's.
std::optional<std::string> outputProblem(SimPlatform& sim, const SimRun& run) {
    const std::string echo = run.no87 ? switchEcho(*run.no87) : std::string();
    if (run.outputRedirected) {
        if (!sim.standardOutput.starts_with(echo)) return "standard output lacks the NO87 echo";
        const auto lines = outputLines(std::string_view(sim.standardOutput).substr(echo.size()));
        return withRows(dialogueProblem(lines, {0, false, ""}), lines);
    }
    if (!sim.standardOutput.empty()) return "standard output was written past the console";
    const auto rows = dialogueRows(sim, echoRows(run, echo));
    if (!rows) return "the screen lacks the NO87 echo";
    return withRows(
        dialogueProblem(*rows, {sim.screenSize().columns, !run.inputRedirected, leftovers(run)}),
        *rows);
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

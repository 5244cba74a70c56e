// The prompted input on the in-memory PC: the lines it accepts and the values they give, the
// redo screens of the lines it refuses, and where the line ends go.
#include "console/input/prompted_input.h"

#include <gtest/gtest.h>

#include "errors/run_time_error.h"
#include "numeric/soft/soft_arithmetic.h"
#include "platform/sim/sim_platform.h"
#include "support/typing/sim_keys.h"

namespace console {
namespace {

using testing_support::typed;

constexpr double untouched = 7.25;

struct PromptedInputRun {
    explicit PromptedInputRun(bool inputRedirected = false, bool outputRedirected = false) {
        sim.inputIsConsole = !inputRedirected;
        sim.outputIsConsole = !outputRedirected;
        flags.input = inputRedirected;
        flags.output = outputRedirected;
        console.setUp();
    }
    void typeLines(std::string_view lines) {
        if (flags.input) {
            sim.standardInput.assign(lines.begin(), lines.end());
        } else {
            sim.keys = typed(lines);
        }
    }
    // Asks for the destinations; the error code when the entry ended the dialogue, else 0.
    std::uint16_t ask(const InputRequest& request, std::span<double* const> destinations) {
        return errors::errorCodeRaisedBy(
            [&] { PromptedInput(console, sim, flags, arithmetic).ask(request, destinations); });
    }
    std::uint16_t askX(const InputRequest& request = {.prompt = "Input x"}) {
        double* const destinations[] = {&x};
        return ask(request, destinations);
    }

    platform::sim::SimPlatform sim;
    platform::RedirectionFlags flags;
    Console console{sim, flags};
    numeric::SoftArithmetic arithmetic;
    double x = untouched;
};

TEST(PromptedInput, AcceptsAWellFormedLineAtOnce) {
    const std::pair<std::string, double> lines[] = {
        {"0.5", 0.5},  {"", 0.0},     {"   ", 0.0}, {"0.5 ", 0.5},    {" 0.5", 0.5},
        {"1 2", 12.0}, {"- 5", -5.0}, {"-2", -2.0}, {"1e308", 1e308}, {"5%", 5.0},
    };
    for (const auto& [line, value] : lines) {
        SCOPED_TRACE(line);
        PromptedInputRun run;
        run.typeLines(line + "\r");
        EXPECT_EQ(run.askX(), 0);
        EXPECT_EQ(run.x, value);
        std::string row = "Input x? " + line;
        EXPECT_EQ(run.sim.rowText(1), row.erase(row.find_last_not_of(' ') + 1));
        EXPECT_EQ(run.sim.rowText(2), "");
        EXPECT_EQ(run.console.state().cursorRow, 2);
        EXPECT_EQ(run.console.state().cursorColumn, 1);
    }
}

// Each refused line is followed by the end of the redirected input, so that x can be seen
// unchanged after the redo.
TEST(PromptedInput, RefusesAMalformedLineWithRedoFromStart) {
    const std::pair<std::string, std::string> lines[] = {
        {"abc", ""},
        {"1,2", ""},
        {"1,", ""},
        {",1", ""},
        {"0.5x", ""},
        {"x", ""},
        {"\"1\"", ""},
        {"1e999", "Overflow"},
        {"5.5%", "Type mismatch"},
        {"-1e400", "Overflow"},
    };
    for (const auto& [line, message] : lines) {
        SCOPED_TRACE(line);
        PromptedInputRun run(/*inputRedirected=*/true);
        run.typeLines(line + "\r");
        EXPECT_EQ(run.askX(), errors::inputPastEndOfFile);
        EXPECT_EQ(run.x, untouched);
        std::vector<std::string> rows = {"Input x? " + line, ""};
        if (!message.empty()) rows.push_back(message);
        rows.push_back("Redo from start");
        rows.push_back("Input x?");
        for (std::size_t row = 0; row < rows.size(); ++row) {
            EXPECT_EQ(run.sim.rowText(static_cast<int>(row) + 1), rows[row]) << row + 1;
        }
    }
}

TEST(PromptedInput, AsksAgainUntilALineIsAccepted) {
    PromptedInputRun run;
    run.typeLines("abc\r1e999\r0.25\r");
    EXPECT_EQ(run.askX(), 0);
    EXPECT_EQ(run.x, 0.25);
    const char* rows[] = {
        "Input x? abc", "", "Redo from start", "Input x? 1e999", "", "Overflow", "Redo from start",
        "Input x? 0.25"};
    for (int row = 1; row <= 8; ++row) EXPECT_EQ(run.sim.rowText(row), rows[row - 1]) << row;
}

TEST(PromptedInput, FlagsLeaveOutTheQuestionMarkOrTheLineEnd) {
    PromptedInputRun noMark;
    noMark.typeLines("3\r");
    EXPECT_EQ(noMark.askX({.prompt = "Value", .noQuestionMark = true}), 0);
    EXPECT_EQ(noMark.sim.rowText(1), "Value3");

    // Without the line end the redo texts start right below the typed line.
    PromptedInputRun keep;
    keep.typeLines("abc\r4\r");
    EXPECT_EQ(keep.askX({.prompt = "Input x", .keepLine = true}), 0);
    EXPECT_EQ(keep.x, 4.0);
    EXPECT_EQ(keep.sim.rowText(1), "Input x? abc");
    EXPECT_EQ(keep.sim.rowText(2), "Redo from start");
    EXPECT_EQ(keep.sim.rowText(3), "Input x? 4");
    EXPECT_EQ(keep.console.state().cursorRow, 3);

    PromptedInputRun empty;
    empty.typeLines("5\r");
    EXPECT_EQ(empty.askX({.prompt = ""}), 0);
    EXPECT_EQ(empty.sim.rowText(1), "? 5");
}

TEST(PromptedInput, ItemsOfOneLineAreSeparatedByCommasAndStoredInOrder) {
    PromptedInputRun run(/*inputRedirected=*/true);
    run.typeLines("1\r1,2,3\r4, 5\r");
    double first = untouched, second = untouched;
    double* const destinations[] = {&first, &second};
    EXPECT_EQ(run.ask({.prompt = "Pair"}, destinations), 0);
    EXPECT_EQ(first, 4.0);
    EXPECT_EQ(second, 5.0);
    EXPECT_EQ(run.sim.rowText(3), "Redo from start");  // fewer items than asked for
    EXPECT_EQ(run.sim.rowText(6), "Redo from start");  // more items
}

// The screen showed the typed line, so it moves to a new row too; standard output gets the
// prompt, the line and one line end.
TEST(PromptedInput, RedirectedOutputWithConsoleInputEndsTheScreenLineToo) {
    for (bool inputRedirected : {false, true}) {
        PromptedInputRun run(inputRedirected, /*outputRedirected=*/true);
        run.sim.cursor = {4, 1};
        run.console.setUp();
        run.typeLines("0.5\r");
        EXPECT_EQ(run.askX(), 0);
        EXPECT_EQ(run.sim.standardOutput, "Input x? 0.5\r\n");
        EXPECT_EQ(run.console.state().cursorRow, inputRedirected ? 4 : 5);
    }
}

TEST(PromptedInput, BreakKeyInTheEntryIsNotCaughtByTheRedoHook) {
    PromptedInputRun run;
    run.sim.keys = typed("12");
    run.sim.keys.push_back(testing_support::ctrlC);
    EXPECT_EQ(run.askX(), errors::userBreak);
    EXPECT_EQ(run.x, untouched);
    EXPECT_EQ(run.sim.rowText(1), "Input x? 12");
}

}  // namespace
}  // namespace console

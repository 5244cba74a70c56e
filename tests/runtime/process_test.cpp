// The start-up, the three roads to the end and the termination sequence, on the in-memory PC
// with bodies of the test's own.
#include "runtime/process.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "console/output/print_items.h"
#include "errors/run_time_error.h"
#include "platform/sim/sim_platform.h"
#include "runtime/report_writer.h"
#include "runtime/reports.h"
#include "support/runtime/fixed_selector.h"
#include "support/typing/sim_keys.h"

namespace runtime {
namespace {

using platform::sim::ProcessEnded;
using platform::sim::SimPlatform;
using testing_support::FixedSelector;
using testing_support::typed;

// Both halves print as four hex digits, so a report raised after this step is marked ends in
// 0001:0042.
constexpr errors::ProgramLocation failingStep{0x0001, 0x0042};

// Runs the body on the platform, with the machine's arithmetics unless a selector is given,
// and gives the exit code the process ended with.
int run(SimPlatform& sim, const ProgramBody& body, ArithmeticSelector* arithmetics = nullptr) {
    // runProcess is left by the ProcessEnded exception, which carries the exit code, so the only
    // return here is in the handler.
    try {
        // The call with a selector must also end by throwing: were it to return, the next line
        // would run the body a second time on the machine's arithmetics.
        if (arithmetics != nullptr) runProcess(sim, body, *arithmetics);
        runProcess(sim, body);
    } catch (const ProcessEnded& ended) {
        return ended.exitCode;
    }
}

// The step is marked before the error is raised, as a fatal error's report prints the address of
// that step. The code is captured by value because the returned body outlives the parameter.
ProgramBody raising(std::uint16_t code) {
    return [code](RunServices& services) {
        services.steps.mark(failingStep);
        errors::raiseError(code);
    };
}

TEST(StartUp, AnOrdinaryRunWritesNothingAndEndsWithZero) {
    SimPlatform sim;
    sim.cursor = {5, 3};
    bool ran = false;
    EXPECT_EQ(run(sim, [&](RunServices&) { ran = true; }), 0);
    EXPECT_TRUE(ran);
    EXPECT_EQ(sim.standardOutput, "");
    EXPECT_EQ(sim.rowText(5), "");
    // The screen was never prepared, so the cursor and its shape were left alone.
    EXPECT_EQ(sim.cursor, (platform::CursorPosition{5, 3}));
    EXPECT_EQ(sim.shape, (platform::CursorShape{6, 7}));
}

TEST(StartUp, BreakCheckingIsOffForTheBodyAndGivenBackOnEveryRoad) {
    const std::pair<const char*, ProgramBody> roads[] = {
        {"normal end", [](RunServices&) {}},
        {"fatal error", raising(errors::overflow)},
        {"break", raising(errors::userBreak)},
    };
    for (bool before : {true, false}) {
        for (const auto& [name, body] : roads) {
            SCOPED_TRACE(name);
            SimPlatform sim;
            // With the output redirected the two error roads end without a wait, so no key has to
            // be queued.
            sim.outputIsConsole = false;
            sim.breakCheckingOn = before;
            // Starts as true so that a body that never ran fails the check after the run.
            bool duringBody = true;
            run(sim, [&, body = body](RunServices& services) {
                duringBody = services.platform.breakChecking();
                body(services);
            });
            EXPECT_FALSE(duringBody);
            EXPECT_EQ(sim.breakCheckingOn, before);
        }
    }
}

TEST(StartUp, RedirectionFlagsFollowTheStandardStreams) {
    for (bool inputConsole : {true, false}) {
        for (bool outputConsole : {true, false}) {
            SimPlatform sim;
            sim.inputIsConsole = inputConsole;
            sim.outputIsConsole = outputConsole;
            platform::RedirectionFlags seen;
            // The flags are copied out during the body and compared after the run. With input at
            // the console and output redirected, input must be false and output true.
            run(sim, [&](RunServices& services) { seen = services.redirection; });
            EXPECT_EQ(seen.input, !inputConsole);
            EXPECT_EQ(seen.output, !outputConsole);
        }
    }
}

TEST(StartUp, TheScreenIsRestoredOnlyOnceItWasWrittenTo) {
    SimPlatform sim;
    sim.cursor = {3, 1};
    // Seven characters from column 1 leave the cursor in column 8, and staying on the line keeps
    // it in row 3.
    run(sim, [](RunServices& services) {
        console::writeText(services.console, "written", console::Separator::stayOnLine);
    });
    EXPECT_EQ(sim.rowText(3), "written");
    EXPECT_EQ(sim.cursor, (platform::CursorPosition{3, 8}));
    EXPECT_EQ(sim.shape, (platform::CursorShape{6, 7}));  // visible again, in the start shape
}

struct VersionCase {
    platform::Version version;
    std::vector<std::string> environment;
    std::string output;
    bool bodyRuns;
};

TEST(StartUp, OldPlatformVersionsEndBeforeTheBody) {
    // The minor number counts as a whole number, not as a decimal fraction: 2.9 is 9 against 10
    // and is refused, while 2.10 runs. Version 1.25 ends without a message, and without the echo
    // even when the switch is set. Blanks before the switch's value are left out of the echo.
    const VersionCase cases[] = {
        {{1, 25}, {}, "", false},
        {{1, 25}, {"NO87=on"}, "", false},
        {{2, 0}, {}, "\r\nRequires DOS 2.10 or later\r\n", false},
        {{2, 9}, {}, "\r\nRequires DOS 2.10 or later\r\n", false},
        // The selection of the arithmetic, with its echo, comes before the version check.
        {{2, 0}, {"NO87=on"}, "on\r\n\r\nRequires DOS 2.10 or later\r\n", false},
        {{2, 10}, {}, "", true},
        {{3, 0}, {"NO87=  soft"}, "soft\r\n", true},
    };
    for (const VersionCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.version.major) + "." + std::to_string(c.version.minor));
        SimPlatform sim;
        sim.outputIsConsole = false;
        sim.platformVersion = c.version;
        sim.setEnvironment(c.environment);
        bool ran = false;
        // A refused version ends with 0 just as a completed run does; only the output and the ran
        // flag tell them apart.
        EXPECT_EQ(run(sim, [&](RunServices&) { ran = true; }), 0);
        EXPECT_EQ(sim.standardOutput, c.output);
        EXPECT_EQ(ran, c.bodyRuns);
        EXPECT_TRUE(sim.breakCheckingOn);
    }
}

TEST(StartUp, TheBodyComputesOnTheChosenArithmeticInTheRunsState) {
    SimPlatform sim;
    sim.setEnvironment({"NO87="});
    FixedSelector selector;
    // The start-up has to replace this word: the body must read runControlWord instead.
    selector.arithmetic.setControlWord(0x037F);
    numeric::Arithmetic* given = nullptr;
    std::uint16_t word = 0;
    EXPECT_EQ(run(
                  sim,
                  [&](RunServices& services) {
                      given = &services.arithmetic;
                      word = services.arithmetic.controlWord();
                  },
                  &selector),
              0);
    // The addresses are compared, so a copy of the selector's arithmetic would not pass.
    EXPECT_EQ(given, &selector.arithmetic);
    EXPECT_EQ(word, numeric::runControlWord);
    EXPECT_EQ(selector.asked, true);
}

// No implementation installed: the report, then the end with 255 before anything was changed,
// the echo of the switch having come first.
TEST(StartUp, AFloatingPointSelectionThatFailsEndsWith255) {
    const std::string report = "\r\nrun-time error R6002\r\n- floating point not loaded\r\n";
    for (const char* value : {"", "on"}) {
        SCOPED_TRACE(value);
        SimPlatform sim;
        sim.outputIsConsole = false;
        if (*value != '\0') sim.setEnvironment({std::string("NO87=") + value});
        sim.breakCheckingOn = true;
        // Prepares the read at the end of the loop: with the run's handler still in place, this
        // failure would be raised as an error instead of giving an empty result.
        sim.inputFailure = EIO;
        FixedSelector failing(false);
        bool ran = false;
        EXPECT_EQ(run(
                      sim, [&](RunServices&) { ran = true; }, &failing),
                  255);
        EXPECT_FALSE(ran);
        // For "on" the echo ends its line and the report opens with a line end of its own, so an
        // empty line stands between them.
        EXPECT_EQ(sim.standardOutput, (*value != '\0' ? std::string(value) + "\r\n" : "") + report);
        EXPECT_TRUE(sim.breakCheckingOn);
        // No critical-error handler was installed: a failing read still ends quietly.
        EXPECT_EQ(sim.readStandardInput(), std::nullopt);
    }
}

TEST(StartUp, AFloatingPointSelectionThatFailsOnTheConsoleHasNoErrorWait) {
    SimPlatform sim;
    // The report's opening line end takes the cursor from row 4 to row 5, its second line falls on
    // row 6, and the closing line end leaves the cursor at the start of row 7.
    sim.cursor = {4, 1};
    FixedSelector failing(false);
    EXPECT_EQ(run(
                  sim, [](RunServices&) {}, &failing),
              255);  // a key read would throw
    EXPECT_EQ(sim.rowText(5), "run-time error R6002");
    EXPECT_EQ(sim.rowText(6), "- floating point not loaded");
    EXPECT_EQ(sim.cursor, (platform::CursorPosition{7, 1}));
}

TEST(StartUp, AStartUpErrorOnTheConsoleHasNoErrorWait) {
    SimPlatform sim;
    sim.cursor = {4, 1};
    sim.platformVersion = {2, 0};
    EXPECT_EQ(run(sim, [](RunServices&) {}), 0);  // a key read would throw: none is queued
    EXPECT_EQ(sim.rowText(5), "Requires DOS 2.10 or later");
    EXPECT_EQ(sim.cursor, (platform::CursorPosition{6, 1}));
}

TEST(FatalError, ReportOnRedirectedOutputIsByteForByteWithoutAWait) {
    struct Case {
        std::uint16_t code;
        std::string message;
    };
    // Codes 99 and 255 have no message of their own here and share the fallback text.
    for (const Case& c : {Case{errors::overflow, "Overflow"},
                          Case{errors::illegalFunctionCall, "Illegal function call"},
                          Case{errors::divisionByZero, "Division by zero"},
                          Case{errors::inputPastEndOfFile, "Input past end of file"},
                          Case{99, "Unprintable error"}, Case{255, "Unprintable error"}}) {
        // Input at the console is not enough for a wait: both turns must give the same bytes and
        // no pause.
        for (bool inputConsole : {true, false}) {
            SimPlatform sim;
            sim.outputIsConsole = false;
            sim.inputIsConsole = inputConsole;
            EXPECT_EQ(run(sim, raising(c.code)), 0);
            EXPECT_EQ(sim.standardOutput,
                      "\r\n" + c.message + " in module QUORVEL  at address 0001:0042\r\n");
            EXPECT_TRUE(sim.pauses.empty());
        }
    }
}

TEST(FatalError, TheArithmeticIsInTheRunsStateAgainForTheReport) {
    SimPlatform sim;
    sim.outputIsConsole = false;
    FixedSelector selector;
    EXPECT_EQ(run(
                  sim,
                  [](RunServices& services) {
                      // The body changes the control word just before the error, so the word read
                      // after the end shows whether it was set again on the way out.
                      services.arithmetic.setControlWord(0x037F);
                      errors::raiseError(errors::overflow);
                  },
                  &selector),
              0);
    // The selector belongs to the test and outlives the run, so its arithmetic can still be read
    // here.
    EXPECT_EQ(selector.arithmetic.controlWord(), numeric::runControlWord);
}

TEST(FatalError, OnlyInputRedirectedHasNoErrorWaitEither) {
    SimPlatform sim;
    sim.inputIsConsole = false;
    sim.cursor = {2, 1};
    EXPECT_EQ(run(sim, raising(errors::overflow)), 0);
    EXPECT_EQ(sim.rowText(3), "Overflow in module QUORVEL  at address 0001:0042");
    // Row 5 is where the prompt for a key stands when both streams are the console, so an empty
    // row shows that the wait was left out.
    EXPECT_EQ(sim.rowText(5), "");
    EXPECT_TRUE(sim.pauses.empty());
}

TEST(FatalError, OnTheConsoleWaitsForAKeyTypedAfterTheReport) {
    SimPlatform sim;
    sim.cursor = {2, 1};
    sim.keys = typed("a");            // typed ahead: discarded
    sim.keysTypedLater = typed("b");  // ends the wait
    EXPECT_EQ(run(sim, raising(errors::overflow)), 0);
    // The report starts with a line end, so row 2 stays empty and the text begins on row 3; the
    // line ends after it leave row 4 blank before the prompt.
    EXPECT_EQ(sim.rowText(2), "");
    EXPECT_EQ(sim.rowText(3), "Overflow in module QUORVEL  at address 0001:0042");
    EXPECT_EQ(sim.rowText(4), "");
    EXPECT_EQ(sim.rowText(5), "Hit any key to return to system");
    EXPECT_EQ(sim.pauses, std::vector<int>{50});
    // Both queues must be used up: a wait ended by the earlier key would leave the later one
    // unread.
    EXPECT_TRUE(sim.keys.empty());
    EXPECT_TRUE(sim.keysTypedLater.empty());
    EXPECT_EQ(sim.cursor, (platform::CursorPosition{6, 1}));
    EXPECT_EQ(sim.standardOutput, "");
}

// Fixed: a report's line ends did not scroll the text window, so the shell wrote over it.
// On the screen the reports go through the console: its line ends scroll the text window,
// row H keeps what it shows, a long line wraps as the console wraps it, and the end leaves the
// cursor at the start of the row after the last one written.
TEST(FatalError, ReportsOnTheScreenKeepToTheTextWindow) {
    // In each case below the last entry of rows is the empty row that the closing line end
    // scrolled in, where the cursor comes to rest.
    struct WindowCase {
        std::string name;
        platform::ScreenSize size;
        std::uint16_t code;
        std::vector<std::string> rows;  // from the row the body wrote on, down to row H - 1
    };
    const std::string hit = "Hit any key to return to system";
    // In 40 columns the first row of the report is full after the first digit of the address, and
    // the remaining 001:0042 goes to the next row.
    const WindowCase cases[] = {
        {"an error on the window bottom",
         {80, 25},
         errors::overflow,
         {"last", "Overflow in module QUORVEL  at address 0001:0042", "", hit, ""}},
        {"a break on the window bottom", {80, 25}, errors::userBreak, {"last*Break*", hit, ""}},
        {"a report that wraps",
         {40, 25},
         errors::overflow,
         {"last", "Overflow in module QUORVEL  at address 0", "001:0042", "", hit, ""}},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.name);
        SimPlatform sim(c.size);
        // Row H lies outside the text window, so on a screen of 25 rows the window ends at row 24.
        // Starting there makes the report scroll from its first line end on.
        const int bottom = c.size.rows - 1;
        sim.cursor = {bottom, 1};
        sim.fillRow(c.size.rows, "row H");
        sim.keysTypedLater = typed("k");
        run(sim, [&c](RunServices& services) {
            services.steps.mark(failingStep);
            console::writeText(services.console, "last", console::Separator::stayOnLine);
            errors::raiseError(c.code);
        });
        // Counts back from the bottom: five rows start at 24 - 5 + 1 = 20, which is where the
        // scrolling has carried "last". The wrapped report has six and starts at 19.
        const int first = bottom - static_cast<int>(c.rows.size()) + 1;
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            EXPECT_EQ(sim.rowText(first + static_cast<int>(i)), c.rows[i]) << i;
        }
        EXPECT_EQ(sim.rowText(c.size.rows), "row H");
        EXPECT_EQ(sim.cursor, (platform::CursorPosition{bottom, 1}));
    }
}

TEST(FatalError, AReadFailureOfRedirectedInputIsACriticalError) {
    const std::pair<int, std::string> failures[] = {
        {EIO, "Device I/O error"}, {EACCES, "Permission denied"}, {ENXIO, "Device unavailable"}};
    for (const auto& [errorNumber, message] : failures) {
        SimPlatform sim;
        sim.inputIsConsole = false;
        sim.outputIsConsole = false;
        sim.inputFailure = errorNumber;
        EXPECT_EQ(run(sim,
                      [](RunServices& services) {
                          services.steps.mark(failingStep);
                          // The result is not looked at, because during a run the failure is
                          // raised as an error inside this call.
                          services.platform.readStandardInput();
                      }),
                  0);
        EXPECT_EQ(sim.standardOutput,
                  "\r\n" + message + " in module QUORVEL  at address 0001:0042\r\n");
        // The handler was given back at the end: the platform's read fails quietly again.
        EXPECT_EQ(sim.readStandardInput(), std::nullopt);
    }
}

TEST(BreakReport, StandsAtTheCursorThenTheErrorWait) {
    SimPlatform sim;
    sim.cursor = {2, 1};
    sim.keysTypedLater = typed("k");
    EXPECT_EQ(run(sim,
                  [](RunServices& services) {
                      // No step is marked, as the break report prints no address. It also lacks
                      // the opening line end of a fatal error, so *Break* joins the text on row 2
                      // and the prompt follows on row 3 with no blank row between.
                      console::writeText(services.console, "Input x? 12",
                                         console::Separator::stayOnLine);
                      errors::raiseError(errors::userBreak);
                  }),
              0);
    EXPECT_EQ(sim.rowText(2), "Input x? 12*Break*");
    EXPECT_EQ(sim.rowText(3), "Hit any key to return to system");
    EXPECT_EQ(sim.cursor, (platform::CursorPosition{4, 1}));
}

TEST(BreakReport, OnRedirectedOutputHasNoLineEndsAndNoWait) {
    SimPlatform sim;
    sim.outputIsConsole = false;
    // The body from raising does mark a step, yet its address must not appear in the output.
    EXPECT_EQ(run(sim, raising(errors::userBreak)), 0);
    EXPECT_EQ(sim.standardOutput, "*Break*");
}

TEST(Reports, FloatingPointNotLoaded) {
    SimPlatform sim;
    sim.outputIsConsole = false;
    // The flags keep their default values; the redirection is set on the platform alone, and the
    // bytes must reach the standard output all the same.
    platform::RedirectionFlags flags;
    console::Console console(sim, flags);
    ReportWriter writer(sim, console);
    writeFloatingPointNotLoaded(writer);
    EXPECT_EQ(sim.standardOutput, "\r\nrun-time error R6002\r\n- floating point not loaded\r\n");
}

TEST(Reports, LocationIsUpperCaseHexWithLeadingZeros) {
    // Each half is padded to four digits: 0x98 prints as 0098 and zero as 0000.
    EXPECT_EQ(formatLocation({0x0001, 0x0098}), "0001:0098");
    EXPECT_EQ(formatLocation({0xABCD, 0x00EF}), "ABCD:00EF");
    EXPECT_EQ(formatLocation({0, 0}), "0000:0000");
}

}  // namespace
}  // namespace runtime

// The start-up's choice of the arithmetic: the switch in the environment, its echo, and the
// machine's implementations.
#include "runtime/arithmetic_selection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "numeric/x87/x87_arithmetic.h"
#include "platform/sim/sim_platform.h"
#include "support/runtime/fixed_selector.h"

namespace runtime {
namespace {

using platform::sim::SimPlatform;
using testing_support::FixedSelector;

// Each environment entry is a whole "NAME=value" string. The echoed text is the complete standard
// output, line end included, and the last field is the request expected to reach the selector.
struct SelectionCase {
    std::string name;
    std::vector<std::string> environment;
    std::string echoed;
    bool software;
};

// The cases differ in the environment alone. What each run must leave behind is the same for all
// of them: the run's control word and no exception flags.
class SelectArithmetic : public testing::TestWithParam<SelectionCase> {};

// The echo's bytes as standard output takes them when it is redirected.
TEST_P(SelectArithmetic, EchoesTheSwitchValueAndAsksForTheSoftwareArithmetic) {
    SimPlatform sim;
    sim.outputIsConsole = false;
    sim.setEnvironment(GetParam().environment);
    FixedSelector selector;
    // Left with every exception masked and a flag raised, so that the reset of the choice shows.
    numeric::Arithmetic& left = selector.arithmetic;
    left.setControlWord(0x037F);
    left.divide(left.load(1.0), left.load(0.0));
    ASSERT_NE(left.exceptionFlags(), 0);

    EXPECT_EQ(selectArithmetic(sim, selector), &selector.arithmetic);
    EXPECT_EQ(sim.standardOutput, GetParam().echoed);
    EXPECT_EQ(selector.asked, GetParam().software);
    EXPECT_EQ(selector.arithmetic.controlWord(), numeric::runControlWord);
    EXPECT_EQ(selector.arithmetic.exceptionFlags(), 0);
}

// Blanks before the value are dropped and those after it kept, so "NO87= a b " echoes "a b " and a
// line end. A blank value echoes nothing, not even the line end, but still asks for software. The
// name must match exactly, case included, right up to the equals sign, and the first match wins.
INSTANTIATE_TEST_SUITE_P(
    Environments, SelectArithmetic,
    testing::Values(SelectionCase{"NoEnvironment", {}, "", false},
                    SelectionCase{"OtherVariables", {"PATH=/bin", "HOME=/root"}, "", false},
                    SelectionCase{"SwitchOn", {"NO87=   on"}, "on\r\n", true},
                    SelectionCase{"SwitchEmpty", {"NO87="}, "", true},
                    SelectionCase{"SwitchBlank", {"NO87=    "}, "", true},
                    SelectionCase{"SwitchWithBlanks", {"NO87= a b "}, "a b \r\n", true},
                    SelectionCase{
                        "FirstOfTwoSwitches", {"TERM=xterm", "NO87=x", "NO87=y"}, "x\r\n", true},
                    SelectionCase{"LowerCaseName", {"no87=on"}, "", false},
                    SelectionCase{"BlankBeforeName", {" NO87=on"}, "", false},
                    SelectionCase{"LongerName", {"XNO87=on"}, "", false},
                    SelectionCase{"NameWithoutValue", {"NO87"}, "", false},
                    SelectionCase{"BlankBeforeEquals", {"NO87 =on"}, "", false}),
    [](const auto& test) { return test.param.name; });

TEST(SelectArithmetic, ASelectorThatInstallsNothingGivesNoArithmeticAfterTheEcho) {
    SimPlatform sim;
    sim.outputIsConsole = false;
    sim.setEnvironment({"NO87=on"});
    FixedSelector failing(false);
    EXPECT_EQ(selectArithmetic(sim, failing), nullptr);
    EXPECT_EQ(sim.standardOutput, "on\r\n");
}

// Fixed: the in-memory platform sent the echo to the stream on a console run, unlike both real
// platforms, which write standard output on the console at the cursor.
TEST(SelectArithmetic, OnTheConsoleTheEchoIsWrittenAtTheCursor) {
    SimPlatform sim;
    sim.cursor = {3, 1};
    sim.setEnvironment({"NO87=on"});
    FixedSelector selector;
    selectArithmetic(sim, selector);
    EXPECT_EQ(sim.standardOutput, "");
    EXPECT_EQ(sim.rowText(3), "on");
    EXPECT_EQ(sim.cursor, (platform::CursorPosition{4, 1}));
}

// A request for software wins even where an x87 unit is built in. Without that unit both requests
// end at the software arithmetic.
TEST(MachineArithmetics, SoftwareWhenAskedElseTheHardwareWhereThereIsOne) {
    const auto arithmetics = machineArithmetics();
    EXPECT_EQ(std::string(arithmetics->select(true)->name()), "software");
#ifdef ARCSINE_HAS_X87
    EXPECT_EQ(std::string(arithmetics->select(false)->name()), "x87");
#else
    EXPECT_EQ(std::string(arithmetics->select(false)->name()), "software");
#endif
}

}  // namespace
}  // namespace runtime

/*
 * Runs the choice of arithmetic on made-up environments and collects what it writes. Each case
 * checks the echoed text, the implementation chosen, and the state left behind: the chosen object
 * is the current arithmetic, holds the run's control word and has no exception flag raised. A last
 * test passes no environment at all.
 */
#include "numeric/select_arithmetic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "numeric/x87/x87_arithmetic.h"

namespace {

struct SelectionCase {
    // Entries without the closing null pointer, which the test appends to its own copy.
    std::vector<const char*> environment;
    std::string echoed;
    bool software;
};

class SelectArithmetic : public testing::TestWithParam<SelectionCase> {};

TEST_P(SelectArithmetic, EchoesTheSwitchValueAndChoosesTheImplementation) {
    std::vector<const char*> environment = GetParam().environment;
    environment.push_back(nullptr);
    std::string written;
    numeric::Arithmetic& chosen = numeric::selectArithmetic(
        environment.data(), [&](std::string_view bytes) { written += bytes; });

    EXPECT_EQ(written, GetParam().echoed);
#ifdef ARCSINE_HAS_X87
    const bool software = GetParam().software;
#else
    const bool software = true;  // without an x87 unit the software arithmetic is the only one
#endif
    EXPECT_EQ(std::string(chosen.name()), software ? "software" : "x87");
    EXPECT_EQ(&chosen, &numeric::currentArithmetic());
    EXPECT_EQ(chosen.controlWord(), numeric::runControlWord);
    EXPECT_EQ(chosen.exceptionFlags(), 0);
}

// The switch counts only as an exact, case-sensitive "NO87=" at the start of an entry, and the
// first such entry wins. Blanks after the equals sign are dropped but trailing ones are echoed. An
// empty or blank value still selects the software, with nothing written, not even the line end.
INSTANTIATE_TEST_SUITE_P(
    Environments, SelectArithmetic,
    testing::Values(SelectionCase{{}, "", false},
                    SelectionCase{{"PATH=/bin", "HOME=/root"}, "", false},
                    SelectionCase{{"NO87=   on"}, "on\r\n", true},
                    SelectionCase{{"NO87="}, "", true}, SelectionCase{{"NO87=    "}, "", true},
                    SelectionCase{{"NO87= a b "}, "a b \r\n", true},
                    SelectionCase{{"TERM=xterm", "NO87=x", "NO87=y"}, "x\r\n", true},
                    SelectionCase{{"no87=on"}, "", false}, SelectionCase{{" NO87=on"}, "", false},
                    SelectionCase{{"XNO87=on"}, "", false}, SelectionCase{{"NO87"}, "", false},
                    SelectionCase{{"NO87 =on"}, "", false}));

TEST(SelectArithmeticWithoutEnvironment, UsesTheHardwareWhereThereIsOne) {
    std::string written;
    numeric::Arithmetic& chosen =
        numeric::selectArithmetic(nullptr, [&](std::string_view bytes) { written += bytes; });
    EXPECT_EQ(written, "");
#ifdef ARCSINE_HAS_X87
    EXPECT_EQ(std::string(chosen.name()), "x87");
#else
    EXPECT_EQ(std::string(chosen.name()), "software");
#endif
}

}  // namespace

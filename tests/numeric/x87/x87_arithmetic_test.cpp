// The x87 arithmetic's steps report their own flags only: whatever other code left in the unit
// before a step (a flag set, which the run's control word would report) is not the step's.

#include <gtest/gtest.h>

#include <functional>

#include "errors/run_time_error.h"
#include "numeric/x87/x87_arithmetic.h"

#ifdef ARCSINE_HAS_X87

namespace numeric {
namespace {

const Extended one = makeExtended(false, extendedBias, integerBit);

// Leaves the invalid-operation flag (the square root of -1) and the zero-divide flag (1 / 0)
// set in the unit, with the register stack empty, as code outside the arithmetic might.
void leaveFlagsInTheUnit() {
    asm volatile(
        "fld1\n\tfchs\n\tfsqrt\n\tfstp %%st(0)\n\t"
        "fldz\n\tfld1\n\tfdivp\n\tfstp %%st(0)" ::
            : "st", "st(1)");
}

struct ExactStep {
    const char* name;
    std::function<void(Arithmetic&)> run;
};

const ExactStep exactSteps[] = {
    {"load 1", [](Arithmetic& u) { u.load(1.0); }},
    {"1 + 1", [](Arithmetic& u) { u.add(one, one); }},
    {"1 - 1", [](Arithmetic& u) { u.subtract(one, one); }},
    {"1 * 1", [](Arithmetic& u) { u.multiply(one, one); }},
    {"1 / 1", [](Arithmetic& u) { u.divide(one, one); }},
    {"compare 1 with 1", [](Arithmetic& u) { u.compareExtended(one, one); }},
    {"store 1", [](Arithmetic& u) { u.store(one); }},
    {"scale 1 by 2^1", [](Arithmetic& u) { u.scale(one, one); }},
    {"round 1 to an integer", [](Arithmetic& u) { u.roundToInteger(one); }},
};

TEST(X87Arithmetic, AnExactStepRaisesNothingWhateverTheUnitHeldBefore) {
    X87Arithmetic x87;
    x87.reset();
    for (const ExactStep& step : exactSteps) {
        SCOPED_TRACE(step.name);
        leaveFlagsInTheUnit();
        EXPECT_NO_THROW(step.run(x87));
        EXPECT_EQ(x87.exceptionFlags(), 0);
    }
}

}  // namespace
}  // namespace numeric

#endif

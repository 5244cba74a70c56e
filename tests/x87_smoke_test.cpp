/*
 * Runs a few loads, operations and stores through the x87 arithmetic, and compiles to no test
 * unless ARCSINE_HAS_X87 is defined.
 */
#include <gtest/gtest.h>

#include "numeric/x87/x87_arithmetic.h"
#include "runtime/run_time_error.h"

#ifdef ARCSINE_HAS_X87
TEST(X87Smoke, AddsAndStores) {
    numeric::X87Arithmetic unit;
    unit.reset();
    // These operands and results are exact in binary, so EXPECT_EQ needs no tolerance.
    EXPECT_EQ(unit.store(unit.add(unit.load(1.5), unit.load(2.25))), 3.75);
    EXPECT_EQ(unit.store(unit.subtract(unit.load(1.5), unit.load(2.25))), -0.75);
    EXPECT_EQ(unit.store(unit.divide(unit.load(1.0), unit.load(4.0))), 0.25);
    EXPECT_EQ(unit.compareExtended(unit.load(1.0), unit.load(2.0)), numeric::Comparison::less);
    // A zero divisor must raise an exception, not return infinity.
    EXPECT_THROW(unit.divide(unit.load(1.0), unit.load(0.0)), runtime::RunTimeError);
}
#endif

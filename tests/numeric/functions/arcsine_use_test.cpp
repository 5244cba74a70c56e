// The functions as the arcsine evaluation uses them: squares and square roots through pow, the
// arctangent inside [-1, 1] and the logarithm of |x + sqrt(x^2 - 1)|, each formula carried in
// extended precision up to its one store.

#include <cmath>
#include <vector>

#include "numeric/functions/function_test_support.h"

namespace function_test {
namespace {

// 2 atan(x / (1 + sqrt(1 - x^2))), for -1 <= x <= 1.
double realArcsine(numeric::Arithmetic& arithmetic, double value) {
    const Extended x = arithmetic.load(value);
    const Extended square = numeric::pow(arithmetic, x, arithmetic.load(2.0));
    const Extended root = numeric::pow(
        arithmetic, arithmetic.subtract(arithmetic.load(1.0), square), arithmetic.load(0.5));
    const Extended quotient = arithmetic.divide(x, arithmetic.add(root, arithmetic.load(1.0)));
    const Extended angle = numeric::atan(arithmetic, quotient);
    return arithmetic.store(arithmetic.multiply(angle, arithmetic.load(2.0)));
}

// ln |x + sqrt(x^2 - 1)|, for |x| > 1, with the sum stored on the way.
double logMagnitude(numeric::Arithmetic& arithmetic, double value) {
    const Extended x = arithmetic.load(value);
    const Extended square = numeric::pow(arithmetic, x, arithmetic.load(2.0));
    const Extended root = numeric::pow(arithmetic, arithmetic.add(square, arithmetic.load(-1.0)),
                                       arithmetic.load(0.5));
    const double shiftedValue = arithmetic.store(arithmetic.add(root, x));
    const Extended magnitude = numeric::absolute(arithmetic.load(shiftedValue));
    return arithmetic.store(numeric::log(arithmetic, magnitude));
}

struct ArcsineCase {
    const char* name;
    double x;
    double expected;
};

const std::vector<ArcsineCase> realCases = {
    {"one", 1.0, 1.5707963267948966},
    {"minus_one", -1.0, -1.5707963267948966},
    {"zero", 0.0, 0.0},
    {"half", 0.5, 0.5235987755982989},
    {"minus_half", -0.5, -0.5235987755982989},
};

using RealArcsine = OnEachArithmetic<ArcsineCase>;

TEST_P(RealArcsine, StoresTheNearestDouble) {
    const ArcsineCase& c = testCase();
    EXPECT_EQ(realArcsine(arithmetic(), c.x), c.expected);
}

INSTANTIATE_ON_EACH_ARITHMETIC(RealArcsine, realCases);

const std::vector<ArcsineCase> complexCases = {
    {"two", 2.0, 1.3169578969248167},
    {"minus_two", -2.0, -1.3169578969248167},
    {"ten_to_100", 1e100, 230.95165647996453},
};

using ComplexArcsine = OnEachArithmetic<ArcsineCase>;

TEST_P(ComplexArcsine, StoresTheLogarithmOfTheShiftedValue) {
    const ArcsineCase& c = testCase();
    // The sum is stored as a double before its logarithm is taken: a last-place difference.
    EXPECT_NEAR(logMagnitude(arithmetic(), c.x), c.expected, 4e-16 * std::fabs(c.expected));
}

INSTANTIATE_ON_EACH_ARITHMETIC(ComplexArcsine, complexCases);

// The square of 1e308 is well inside the extended range; only the store of the sum, about 2e308,
// overflows.
using LargeArcsine = OnEachArithmetic<ArcsineCase>;

TEST_P(LargeArcsine, OverflowsOnlyAtTheStore) {
    const ArcsineCase& c = testCase();
    EXPECT_EQ(raisedError([&] { logMagnitude(arithmetic(), c.x); }), runtime::overflow);
}

const std::vector<ArcsineCase> largeCases = {{"ten_to_308", 1e308, 0}};
INSTANTIATE_ON_EACH_ARITHMETIC(LargeArcsine, largeCases);

}  // namespace
}  // namespace function_test

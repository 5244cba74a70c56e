/*
 * Checks the arcsine calculation in its three parts: the domain test, the real path for x from -1
 * to 1, and the complex path beyond. A test puts x into a fresh set of program variables, runs one
 * evaluation and reads the outcome back from the same object: result after the real path, realPart
 * and logMagnitude after the complex one, where the imaginary part is the negated logMagnitude.
 * The evaluations also take the fixture's location mark, from which the overflow test learns where
 * the error arose. The fixed cases come first, then a random comparison of x with -x, all run on
 * each arithmetic.
 */
#include "app/arcsine_evaluation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "app/program_locations.h"
#include "console/output/display_form.h"
#include "errors/run_time_error.h"
#include "support/numeric/arithmetic_kinds.h"

namespace {

using app::ProgramVariables;

class ArcsineEvaluation : public testing_support::OnEachArithmetic<> {
  protected:
    errors::LocationMark steps;
};

TEST_P(ArcsineEvaluation, DomainTestKeepsPlusAndMinusOneInside) {
    struct Case {
        double x;
        bool outside;
    };
    // The limits are tested one double apart: 1.0 is inside and the next double,
    // 1.0000000000000002, is outside. 1e308 must be judged without an error although its square is
    // beyond a double.
    for (const Case c :
         {Case{0.0, false}, Case{-0.0, false}, Case{1.0, false}, Case{-1.0, false},
          Case{std::nextafter(1.0, 2.0), true}, Case{std::nextafter(-1.0, -2.0), true},
          Case{1e308, true}, Case{-5e-324, false}}) {
        EXPECT_EQ(app::outsideRealDomain(arithmetic(), steps, c.x), c.outside) << c.x;
    }
}

TEST_P(ArcsineEvaluation, RealPathGivesTheNearestDouble) {
    struct Case {
        double x;
        double result;
    };
    // The results are compared without a tolerance. At 1 and -1 a formula that divides by the root
    // of 1 - x * x would divide by zero, so the ends need cases of their own.
    for (const Case c :
         {Case{1.0, 1.5707963267948966}, Case{-1.0, -1.5707963267948966}, Case{0.0, 0.0},
          Case{0.5, 0.5235987755982989}, Case{-0.5, -0.5235987755982989}}) {
        ProgramVariables variables;
        variables.x = c.x;
        app::evaluateRealArcsine(arithmetic(), steps, variables);
        EXPECT_EQ(variables.result, c.result) << c.x;
    }
}

TEST_P(ArcsineEvaluation, ComplexPathGivesHalfPiAndTheLogarithm) {
    struct Case {
        double x;
        double realPart;
        double imaginaryPart;  // -logMagnitude
        double tolerance;
    };
    // The tolerance follows the size of the logarithm: near 231 neighbouring doubles lie 2.8e-14
    // apart, so 1e-13 allows about three steps, while near 1.3 they lie 2.2e-16 apart.
    for (const Case c : {Case{2.0, 1.5707963267948966, -1.3169578969248167, 1e-15},
                         Case{-2.0, -1.5707963267948966, 1.3169578969248167, 1e-15},
                         Case{1e100, 1.5707963267948966, -230.95165647996453, 1e-13},
                         Case{10.0, 1.5707963267948966, -2.993222846126381, 1e-15}}) {
        ProgramVariables variables;
        variables.x = c.x;
        app::evaluateComplexArcsine(arithmetic(), steps, variables);
        EXPECT_EQ(variables.realPart, c.realPart) << c.x;
        EXPECT_NEAR(-variables.logMagnitude, c.imaginaryPart, c.tolerance) << c.x;
        EXPECT_EQ(variables.result, 0.0);
    }
}

TEST_P(ArcsineEvaluation, StoringAnOverflowingShiftedValueRaisesOverflowAtTheStore) {
    ProgramVariables variables;
    variables.x = 1e308;
    try {
        app::evaluateComplexArcsine(arithmetic(), steps, variables);
        FAIL() << "no error raised";
    } catch (const errors::RunTimeError& error) {
        EXPECT_EQ(error.code(), errors::overflow);
        // The mark shows that the store raised the error, not an earlier step: the value to store
        // is about 2e308, above the largest double of about 1.8e308.
        EXPECT_EQ(steps.last(), app::location::complexStore);
    }
    // The failed store must leave the variable as it was.
    EXPECT_EQ(variables.shiftedValue, 0.0);
}

// Below -1 the shifted value is formed without the cancelling sum, so the imaginary part is
// the mirror of the one for |x| at every magnitude, and no finite input fails.
TEST_P(ArcsineEvaluation, NegativeInputsGiveTheMirroredImaginaryPart) {
    struct Case {
        double x;
        double imaginaryPart;  // acosh |x|
    };
    // A plain x + sqrt(x * x - 1) would cancel here. At -1e10 in doubles, 1e20 - 1 rounds to 1e20,
    // the sum is 0 and has no logarithm.
    for (const Case c : {Case{-2.0, 1.3169578969248166}, Case{-10.0, 2.993222846126381},
                         Case{-1e5, 12.206072645505174}, Case{-4.3e9, 22.875028040205873},
                         Case{-1e10, 23.7189981105004}, Case{-1e20, 46.74484904044086},
                         Case{-1e100, 230.95165647996453}, Case{-1e300, 691.4686750787736},
                         Case{-1.7976931348623157e308, 710.4758600739439}}) {
        ProgramVariables variables;
        variables.x = c.x;
        app::evaluateComplexArcsine(arithmetic(), steps, variables);
        EXPECT_EQ(variables.realPart, -1.5707963267948966) << c.x;
        // The relative tolerance allows one step of a double but not two: at 710 it is 1.4e-13,
        // and a step there is 1.1e-13.
        EXPECT_NEAR(-variables.logMagnitude, c.imaginaryPart, c.imaginaryPart * 2e-16) << c.x;
        EXPECT_LT(variables.shiftedValue, 0.0) << c.x;
    }
}

// For x > 1 and -x the written imaginary parts are the same digits with opposite signs. Where
// the two logarithms differ in their last bits, the 16th digit may differ, but only when the
// value lies next to a rounding boundary of that digit.
TEST_P(ArcsineEvaluation, ImaginaryDigitsAreSymmetricInTheSignOfX) {
    std::mt19937_64 random(20240611);
    // The lower bound keeps x above 1, about 1.0000023 at the least, so that both signs belong to
    // the complex path. The upper bound keeps twice x far from overflow.
    std::uniform_real_distribution<double> decades(1e-6, 300.0);  // x from just above 1
    constexpr int samples = 3000;
    int lastDigitDifferences = 0;
    for (int sample = 0; sample < samples; ++sample) {
        const double x = std::pow(10.0, decades(random));
        ProgramVariables positive, negative;
        positive.x = x;
        negative.x = -x;
        app::evaluateComplexArcsine(arithmetic(), steps, positive);
        app::evaluateComplexArcsine(arithmetic(), steps, negative);
        std::string written = console::displayForm(arithmetic(), -positive.logMagnitude);
        std::string mirrored = console::displayForm(arithmetic(), -negative.logMagnitude);
        ASSERT_EQ(written[0], '-') << x;
        ASSERT_EQ(mirrored[0], ' ') << x;
        written.erase(0, 1);
        mirrored.erase(0, 1);
        if (written == mirrored) continue;
        ++lastDigitDifferences;
        // Neighbouring 16-digit decimals, from logarithms a few last places apart.
        const double a = std::strtod(written.c_str(), nullptr);
        const double b = std::strtod(mirrored.c_str(), nullptr);
        // One unit of the 16th digit: for 46.7 the floor of the logarithm is 1, which gives 1e-14.
        // The limit of 1.5 units leaves room for rounding in strtod but rejects a difference of
        // two.
        const double unit = std::pow(10.0, std::floor(std::log10(a)) - 15);
        EXPECT_LE(std::fabs(a - b), 1.5 * unit) << x << ": " << written << " " << mirrored;
        const double gap = std::fabs(positive.logMagnitude + negative.logMagnitude);
        EXPECT_LE(gap, 4 * (std::nextafter(positive.logMagnitude, 1e308) - positive.logMagnitude))
            << x;
    }
    RecordProperty("lastDigitDifferences", lastDigitDifferences);
    std::printf("symmetry: %d of %d samples differ in the last digit\n", lastDigitDifferences,
                samples);
    // Fewer than 150 of the 3000 samples may differ, so a systematic asymmetry fails even when
    // each single difference is small.
    EXPECT_LT(lastDigitDifferences, samples / 20);
}

INSTANTIATE_ON_EACH_ARITHMETIC(ArcsineEvaluation);

}  // namespace

// Results of pow, atan and log: the ones fixed exactly compare bit for bit, the others compare
// with the correctly rounded MPFR value.

#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <vector>

#include "support/numeric/functions/function_test_support.h"

namespace function_test {
namespace {

// An MPFR number of the given precision, freed at the end of its scope.
class Real {
  public:
    // The default of 256 bits is far wider than the 64-bit significand, so extended operands
    // convert exactly and the rounding of the reference itself is negligible beside one extended
    // unit.
    explicit Real(mpfr_prec_t precision = 256) { mpfr_init2(value_, precision); }
    // Takes finite values only: the largest exponent field gets no special treatment, so an
    // infinity or a NaN would turn into an ordinary number.
    explicit Real(Extended value) : Real() {
        mpfr_set_uj(value_, value.significand, MPFR_RNDN);
        // Denormals have the exponent field 0 but the same scale as field 1; using 0 directly
        // would halve their value.
        const int biased = value.biasedExponent() == 0 ? 1 : value.biasedExponent();
        // The significand was read as an integer, although its binary point lies after the top
        // bit, hence the extra 63. For 1 this is 2^63 × 2^(0 - 63) = 1.
        mpfr_mul_2si(value_, value_, biased - numeric::extendedBias - 63, MPFR_RNDN);
        if (value.negative()) mpfr_neg(value_, value_, MPFR_RNDN);
    }
    // An mpfr_t refers to memory it owns. A copied object would share that memory, and both
    // destructors would free it.
    Real(const Real&) = delete;
    Real& operator=(const Real&) = delete;
    ~Real() { mpfr_clear(value_); }
    mpfr_ptr get() { return value_; }
    mpfr_srcptr get() const { return value_; }

  private:
    mpfr_t value_;
};

// |result - reference| in units of the last place of an extended value near the reference.
inline double ulpDistance(Extended result, const Real& reference) {
    // The reference must be finite and nonzero, since its exponent sets the size of the unit. A
    // result that is infinite or a NaN has no place here either, because Real cannot represent it.
    Real difference;
    // The temporary made from the result lives until the end of the full statement, so the pointer
    // taken from it stays valid throughout the call.
    mpfr_sub(difference.get(), Real(result).get(), reference.get(), MPFR_RNDN);
    mpfr_abs(difference.get(), difference.get(), MPFR_RNDN);
    // MPFR's exponent e means 2^(e-1) <= |reference| < 2^e, so the last of 64 bits is worth
    // 2^(e-64), and multiplying by 2^(64-e) counts in such units. For a reference of 9, e is 4 and
    // one unit is 2^-60.
    mpfr_mul_2si(difference.get(), difference.get(), 64 - mpfr_get_exp(reference.get()), MPFR_RNDN);
    return mpfr_get_d(difference.get(), MPFR_RNDN);
}

struct ExactCase {
    const char* name;
    Call call;
    Extended expected;
};

// The denormal results follow from the smallest extended value, 2^-16445: 2^-16400 is 2^45 of
// those units, 2^-16401 is 2^44, and 2^-16501 falls below half a unit and leaves only a signed
// zero. An exponent built with significand 8000000000000001 and field 3FFF + 63 is the odd integer
// 2^63 + 1, which no double can hold, so -1 raised to it must stay -1.
const std::vector<ExactCase> exactCases = {
    // A power whose t = exponent × log2 |base| is an integer is a scaled 1.
    {"pow_one_squared", pow(1.0, 2.0), one},
    {"pow_minus_one_squared", pow(-1.0, 2.0), one},
    {"pow_one_to_fraction", pow(1.0, 12345.678), one},
    {"pow_one_to_negative", pow(1.0, -3.0), one},
    {"pow_minus_two_cubed", pow(-2.0, 3.0), fromDouble(-8.0)},
    {"pow_minus_two_squared", pow(-2.0, 2.0), fromDouble(4.0)},
    {"pow_half_squared", pow(0.5, 2.0), fromDouble(0.25)},
    {"pow_four_to_half", pow(4.0, 0.5), fromDouble(2.0)},
    {"pow_two_to_minus_ten", pow(2.0, -10.0), fromDouble(1.0 / 1024)},
    {"pow_minus_half_to_2_pow_63", pow(-0.5, 0x1p63), plusZero},
    {"pow_minus_one_to_odd_2_pow_63_and_one",
     pow(fromDouble(-1.0), makeExtended(false, 0x3FFF + 63, 0x8000000000000001)),
     numeric::negate(one)},
    // The zero exponent gives 1 for every finite or zero base.
    {"pow_zero_to_zero", pow(0.0, 0.0), one},
    {"pow_negative_to_zero", pow(-5.0, 0.0), one},
    {"pow_denormal_to_minus_zero", pow(denormal, minusZero), one},
    // Zero results are +0 whatever the signs, except one reached by the scaling.
    {"pow_zero_to_half", pow(0.0, 0.5), plusZero},
    {"pow_minus_zero_squared", pow(-0.0, 2.0), plusZero},
    {"pow_minus_zero_cubed", pow(-0.0, 3.0), plusZero},
    {"pow_denormal_squared", pow(denormal, fromDouble(2.0)), plusZero},
    {"pow_zero_to_infinity", pow(plusZero, plusInfinity), plusZero},
    {"pow_two_to_minus_range_limit", pow(2.0, -32767.5), plusZero},
    {"pow_minus_two_odd_below_range", pow(-2.0, -40001.0), plusZero},
    {"pow_scaled_to_denormal", pow(2.0, -16400.0), makeExtended(false, 0, 1ull << 45)},
    {"pow_odd_scaled_to_denormal", pow(-2.0, -16401.0), makeExtended(true, 0, 1ull << 44)},
    {"pow_odd_scaled_to_zero", pow(-2.0, -16501.0), minusZero},
    {"pow_scaled_beyond_range", pow(2.0, 20000.0), plusInfinity},
    {"pow_odd_scaled_beyond_range", pow(-2.0, 20001.0), minusInfinity},
    // Limits at an infinite operand.
    {"pow_two_to_minus_infinity", pow(fromDouble(2.0), minusInfinity), plusZero},
    {"pow_half_to_infinity", pow(fromDouble(0.5), plusInfinity), plusZero},
    {"pow_one_to_infinity", pow(one, plusInfinity), one},
    {"pow_infinity_to_minus_one", pow(plusInfinity, fromDouble(-1.0)), plusZero},
    {"pow_infinity_to_minus_infinity", pow(plusInfinity, minusInfinity), plusZero},
    {"log_one", log(1.0), plusZero},
    {"log_two", log(2.0), makeExtended(false, 0x3FFE, 0xB17217F7D1CF79AC)},
    {"atan_plus_zero", atan(0.0), plusZero},
    {"atan_minus_zero", atan(-0.0), minusZero},
    {"atan_denormal", atan(denormal), denormal},
    {"atan_plus_infinity", atan(plusInfinity), halfPi},
    {"atan_minus_infinity", atan(minusInfinity), numeric::negate(halfPi)},
};

using ExactResults = OnEachArithmetic<ExactCase>;

TEST_P(ExactResults, MatchBitForBit) {
    const ExactCase& c = testCase();
    // Comparing the hexadecimal forms tells +0 from -0, which many of these cases depend on, and
    // prints both bit patterns on a mismatch.
    EXPECT_EQ(hex(evaluate(arithmetic(), c.call)), hex(c.expected));
}

INSTANTIATE_ON_EACH_ARITHMETIC(ExactResults, exactCases);

// There is no expected value here: the reference and the tolerance are both worked out from the
// call itself, so a new case needs only a name and its operands.
struct NearCase {
    const char* name;
    Call call;
};

// Results must be finite and nonzero for the distance to make sense. Powers that would overflow or
// underflow a double still qualify: 1e308 squared is 1e616, well inside the extended range. Cases
// close to 1 check that the logarithm keeps its accuracy where it is nearly zero.
const std::vector<NearCase> nearCases = {
    {"pow_three_squared", pow(3.0, 2.0)},
    {"pow_tenth_squared", pow(0.1, 2.0)},
    {"pow_minus_point_three_squared", pow(-0.3, 2.0)},
    {"pow_next_after_one_squared", pow(1.0000000000000002, 2.0)},
    {"pow_1e100_squared", pow(1e100, 2.0)},
    {"pow_1e300_squared", pow(1e300, 2.0)},
    {"pow_1e308_squared", pow(1e308, 2.0)},
    {"pow_minus_1e308_squared", pow(-1e308, 2.0)},
    {"pow_denormal_double_squared", pow(4.9e-324, 2.0)},
    {"pow_three_quarters_to_half", pow(0.75, 0.5)},
    {"pow_three_to_half", pow(3.0, 0.5)},
    {"pow_two_to_half", pow(2.0, 0.5)},
    {"pow_1e_minus_300_to_half", pow(1e-300, 0.5)},
    {"pow_2_pow_64_to_half", pow(0x1p64, 0.5)},
    {"pow_minus_three_to_fifth", pow(-3.0, 5.0)},
    {"pow_ten_to_minus_4000", pow(10.0, -4000.0)},
    {"pow_ten_to_4900", pow(10.0, 4900.0)},
    {"pow_one_and_half_to_fraction", pow(1.5, -100.25)},
    {"atan_half", atan(0.5)},
    {"atan_one", atan(1.0)},
    {"atan_minus_one", atan(-1.0)},
    {"atan_just_below_one", atan(0.999999)},
    {"atan_just_above_one", atan(1.000001)},
    {"atan_two", atan(2.0)},
    {"atan_minus_two", atan(-2.0)},
    {"atan_tiny", atan(1e-300)},
    {"atan_huge", atan(1e300)},
    {"atan_largest_extended", atan(largestExtended)},
    {"log_ten", log(10.0)},
    {"log_half", log(0.5)},
    {"log_next_after_one", log(1.0000000000000002)},
    {"log_just_below_one", log(0.9999999)},
    {"log_1e_minus_300", log(1e-300)},
    {"log_1e300", log(1e300)},
    {"log_largest_extended", log(largestExtended)},
};

// The operands are the very bits given to the function under test, widened without rounding. That
// 0.1 is not exactly a tenth therefore adds nothing to the measured error.
void referenceOf(const Call& call, Real& reference) {
    // Each function needs its own case, as there is no default; without one the reference would
    // keep the NaN that MPFR gives a fresh number.
    switch (call.function) {
        case Function::pow:
            mpfr_pow(reference.get(), Real(call.first).get(), Real(call.second).get(), MPFR_RNDN);
            return;
        case Function::atan:
            mpfr_atan(reference.get(), Real(call.first).get(), MPFR_RNDN);
            return;
        case Function::log:
            mpfr_log(reference.get(), Real(call.first).get(), MPFR_RNDN);
            return;
    }
}

// pow carries the last-place error of t = exponent × log2 |base| into the power: about |t| × ln 2
// units of its last place; atan and log are a few rounded steps.
double toleranceOf(const Call& call) {
    // These two functions get a fixed allowance of 3 units, since their error does not grow with
    // an exponent operand as that of pow does.
    if (call.function != Function::pow) return 3;
    Real t;
    // The logarithm of a negative base would be a NaN. The sign of the base affects only the sign
    // of the power, not the size of its error, so it can be dropped.
    mpfr_abs(t.get(), Real(call.first).get(), MPFR_RNDN);
    mpfr_log2(t.get(), t.get(), MPFR_RNDN);
    mpfr_mul(t.get(), t.get(), Real(call.second).get(), MPFR_RNDN);
    // Using |t| without the factor ln 2, about 0.69, leaves some margin, and the 2 covers powers
    // whose t is almost 0. For 3 squared t is about 3.17, allowing 5.17 units; for 10 to the -4000
    // it is about -13288, allowing some 13290.
    return 2 + std::fabs(mpfr_get_d(t.get(), MPFR_RNDN));
}

using NearResults = OnEachArithmetic<NearCase>;

TEST_P(NearResults, StayWithinTheirTolerance) {
    const NearCase& c = testCase();
    const Extended result = evaluate(arithmetic(), c.call);
    Real reference;
    referenceOf(c.call, reference);
    // Both sides are counted in units of the reference's last place, so one check suits results of
    // any size. The failing result is printed as bits, because a decimal would not show an error
    // of a few units.
    EXPECT_LE(ulpDistance(result, reference), toleranceOf(c.call)) << hex(result);
}

INSTANTIATE_ON_EACH_ARITHMETIC(NearResults, nearCases);

}  // namespace
}  // namespace function_test

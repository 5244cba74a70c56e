// The edge cases of the basic operations, on both implementations under the run's control word:
// each case gives a result (bits) or a run-time error.

#include <gtest/gtest.h>
#include <mpfr.h>

#include <bit>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <variant>

#include "errors/run_time_error.h"
#include "numeric/soft/soft_arithmetic.h"
#include "numeric/x87/x87_arithmetic.h"

namespace numeric {
namespace {

// The extended value nearest to a decimal number.
Extended extendedOf(const char* decimal) {
    // A precision of 64 bits matches the extended significand, so reading the decimal is the only
    // rounding. The number must be nonzero and within the normal extended range, because the
    // exponent below is neither clamped nor adjusted for denormals.
    mpfr_t value;
    mpfr_init2(value, 64);
    mpfr_set_str(value, decimal, 10, MPFR_RNDN);
    mpz_t significand;
    mpz_init(significand);
    // MPFR gives a 64-bit integer with its top bit set, whose weight is 2^(exponent + 63). For 1
    // that is 2^63 with exponent -63, so the biased exponent becomes exactly extendedBias. The
    // limb read below holds only the magnitude, which is why the sign is taken from the MPFR
    // value.
    const long exponent = mpfr_get_z_2exp(significand, value);  // value = significand * 2^exponent
    const Extended result =
        makeExtended(mpfr_signbit(value) != 0, static_cast<int>(exponent + 63 + extendedBias),
                     mpz_getlimbn(significand, 0));
    mpz_clear(significand);
    mpfr_clear(value);
    return result;
}

// The extended format stores its leading 1 explicitly, so even the value 1 needs integerBit in the
// significand.
const Extended one = makeExtended(false, extendedBias, integerBit);
const Extended zero = makeExtended(false, 0, 0);
const Extended minusZero = makeExtended(true, 0, 0);
const Extended infinity = makeExtended(false, extendedMaxExponent, integerBit);
// The top bit is the integer bit and the next one marks the NaN as quiet; without that second bit
// it would be a signaling NaN.
const Extended quietNaN = makeExtended(false, extendedMaxExponent, 0xC000000000000000u);

// A case's outcome: the bits of its result, or the code of its run-time error.
struct RaisesError {
    // The wrapper type keeps an error code apart from a numeric result inside the variant, so
    // error 6 can never be taken for the value 6.
    int code;
};
using Expected = std::variant<Extended, double, Comparison, RaisesError>;

struct EdgeCase {
    const char* name;
    // The operation is run later, inside the test's try block, and on whichever implementation it
    // is given. Evaluating it while the table is built would let an expected error escape during
    // static initialisation.
    std::function<Expected(Arithmetic&)> run;
    Expected expected;
};

// Invalid operations and overflow both expect error 6, and a nonzero number divided by zero
// expects 11. The type of the expected value matters: a case that ends in a store expects a
// double, one that stays in the unit expects an extended value.
const EdgeCase edgeCases[] = {
    {"compare 1 with 1", [](Arithmetic& u) { return Expected(u.compareExtended(one, one)); },
     Comparison::equal},
    {"compare -0 with +0",
     [](Arithmetic& u) { return Expected(u.compareExtended(minusZero, zero)); }, Comparison::equal},
    {"compare the next double above 1 with 1",
     [](Arithmetic& u) {
         // The operand is 1 + 2^-52, so a comparison that looked only at sign and exponent would
         // call the two equal.
         return Expected(u.compareExtended(u.load(std::nextafter(1.0, 2.0)), one));
     },
     Comparison::greater},
    {"compare -1 with the next double above -1",
     [](Arithmetic& u) {
         // The second operand is -(1 - 2^-53). With negative numbers the larger magnitude is the
         // lesser value, so -1 comes out as less.
         return Expected(u.compareExtended(u.load(-1.0), u.load(std::nextafter(-1.0, 0.0))));
     },
     Comparison::less},
    {"compare -infinity with the smallest denormal",
     [](Arithmetic& u) {
         // Exponent field 0 with significand 1 is the smallest positive extended value and has no
         // integer bit, yet it is a valid operand.
         return Expected(u.compareExtended(negate(infinity), makeExtended(false, 0, 1)));
     },
     Comparison::less},
    {"store 1.0E-320 gives the nearest denormal",
     [](Arithmetic& u) { return Expected(u.store(extendedOf("1.0E-320"))); }, 1.0E-320},
    {"store 2e308 overflows", [](Arithmetic& u) { return Expected(u.store(extendedOf("2e308"))); },
     RaisesError{6}},
    {"store the largest double rounds to it",
     [](Arithmetic& u) { return Expected(u.store(extendedOf("1.7976931348623158e308"))); },
     std::numeric_limits<double>::max()},
    {"0 / 0 is invalid", [](Arithmetic& u) { return Expected(u.divide(zero, zero)); },
     RaisesError{6}},
    {"compare a NaN with 1 is invalid",
     [](Arithmetic& u) { return Expected(u.compareExtended(quietNaN, one)); }, RaisesError{6}},
    {"1 / 0 divides by zero", [](Arithmetic& u) { return Expected(u.divide(one, zero)); },
     RaisesError{11}},
    {"infinity - infinity is invalid",
     [](Arithmetic& u) { return Expected(u.subtract(infinity, infinity)); }, RaisesError{6}},
    {"0 * infinity is invalid", [](Arithmetic& u) { return Expected(u.multiply(zero, infinity)); },
     RaisesError{6}},
    {"a quiet NaN passes through add", [](Arithmetic& u) { return Expected(u.add(one, quietNaN)); },
     quietNaN},
    {"x + -x is +0", [](Arithmetic& u) { return Expected(u.add(negate(one), one)); }, zero},
    {"-0 + -0 is -0", [](Arithmetic& u) { return Expected(u.add(minusZero, minusZero)); },
     minusZero},
    {"the smallest denormal double loads as a normal value",
     [](Arithmetic& u) { return Expected(u.load(std::numeric_limits<double>::denorm_min())); },
     makeExtended(false, extendedBias - 1074, integerBit)},
    {"a signaling NaN double is invalid on loading",
     [](Arithmetic& u) { return Expected(u.load(std::numeric_limits<double>::signaling_NaN())); },
     RaisesError{6}},
    {"an unnormal operand is invalid",
     [](Arithmetic& u) { return Expected(u.add(one, makeExtended(false, extendedBias, 1))); },
     RaisesError{6}},
    {"-0.5 rounds to -0", [](Arithmetic& u) { return Expected(u.roundToInteger(u.load(-0.5))); },
     minusZero},
    {"2.5 rounds to 2",
     [](Arithmetic& u) { return Expected(u.store(u.roundToInteger(u.load(2.5)))); }, 2.0},
    {"scale 3 by 2^trunc(-2.9)",
     [](Arithmetic& u) { return Expected(u.store(u.scale(u.load(3.0), u.load(-2.9)))); }, 0.75},
    {"scale 1 by 2^20000 overflows",
     [](Arithmetic& u) { return Expected(u.scale(one, u.load(20000.0))); }, RaisesError{6}},
    {"scale 0 by 2^infinity is invalid",
     [](Arithmetic& u) { return Expected(u.scale(zero, infinity)); }, RaisesError{6}},
};

// Outcomes are compared as text because == on floating-point values would treat -0 and +0 as equal
// and a NaN as different from itself. The leading word also keeps the kinds apart, so a double
// never matches an extended value or an error.
std::string describe(const Expected& outcome) {
    // The longest text is the extended form: 9 characters of label, 4 digits, a colon and 16
    // digits, 30 in all plus the terminator.
    char text[48];
    if (const auto* value = std::get_if<Extended>(&outcome)) {
        std::snprintf(text, sizeof text, "extended %04X:%016" PRIX64, value->signExponent,
                      value->significand);
    } else if (const auto* number = std::get_if<double>(&outcome)) {
        // The bit pattern shows differences that a short decimal form would hide; 0.75 prints as
        // 3FE8000000000000.
        std::snprintf(text, sizeof text, "double %016" PRIX64,
                      std::bit_cast<std::uint64_t>(*number));
    } else if (const auto* comparison = std::get_if<Comparison>(&outcome)) {
        std::snprintf(text, sizeof text, "comparison %d", static_cast<int>(*comparison));
    } else {
        // The other three alternatives have been ruled out, so this get cannot throw. A new
        // alternative in Expected needs its own branch before this one.
        std::snprintf(text, sizeof text, "run-time error %d", std::get<RaisesError>(outcome).code);
    }
    return text;
}

// The fixture holds nothing; it only carries the type parameter that runs the whole table once for
// each implementation in the list. The x87 one joins only in builds that define ARCSINE_HAS_X87.
template <typename Implementation>
class BasicEdgeCases : public ::testing::Test {};

#ifdef ARCSINE_HAS_X87
using Implementations = ::testing::Types<X87Arithmetic, SoftArithmetic>;
#else
using Implementations = ::testing::Types<SoftArithmetic>;
#endif
TYPED_TEST_SUITE(BasicEdgeCases, Implementations);

TYPED_TEST(BasicEdgeCases, GiveTheirResultOrRunTimeError) {
    TypeParam unit;
    for (const EdgeCase& edgeCase : edgeCases) {
        SCOPED_TRACE(edgeCase.name);
        // One unit serves all cases, and the case before may have ended in an error halfway
        // through an operation, so each starts from a reset unit.
        unit.reset();
        Expected actual;
        try {
            actual = edgeCase.run(unit);
        } catch (const errors::RunTimeError& error) {
            // An error is turned into an ordinary outcome. A missing error, an unexpected one and
            // a wrong code then all fail as a plain difference of texts, and the loop goes on to
            // the next case.
            actual = RaisesError{error.code()};
        }
        EXPECT_EQ(describe(actual), describe(edgeCase.expected));
    }
}

}  // namespace
}  // namespace numeric

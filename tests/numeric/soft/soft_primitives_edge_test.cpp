// Exact results, signed zeros, named constants, tiny arguments and the operands outside the
// domains of the software primitives.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <utility>

#include "errors/run_time_error.h"
#include "numeric/soft/soft_arithmetic.h"
#include "numeric/x87/x87_arithmetic.h"

namespace {

using numeric::Arithmetic;
using numeric::Extended;
using numeric::integerBit;
using numeric::makeExtended;
using Flags = std::uint16_t;

constexpr int bias = numeric::extendedBias;
constexpr Flags inexact = numeric::precisionException;
// Masked underflow is flagged only for a result that is both tiny and inexact, so the two flags
// come together.
constexpr Flags tiny = numeric::precisionException | numeric::underflowException;
constexpr Flags overflow = numeric::precisionException | numeric::overflowException;
constexpr Flags invalid = numeric::invalidOperation;

// 2^n, for n from -16382 to 16383; beyond that the biased exponent would leave the normal range.
constexpr Extended power(int n, bool negative = false) {
    return makeExtended(negative, bias + n, integerBit);
}
// The value is significand × 2^(n - 63): 0xC000000000000000 with n = 1 is 3.
constexpr Extended number(std::uint64_t significand, int n, bool negative = false) {
    return makeExtended(negative, bias + n, significand);
}
constexpr Extended zero(bool negative) {
    return makeExtended(negative, 0, 0);
}
constexpr Extended one = power(0);
constexpr Extended largest = makeExtended(false, 0x7FFE, ~std::uint64_t{0});
// The last bit of a denormal, 2^-16445.
constexpr Extended smallestDenormal = makeExtended(false, 0, 1);
constexpr Extended infinity = makeExtended(false, 0x7FFF, integerBit);
// Differs from the indefinite NaN in sign and lowest bit, so a primitive that merely passed its
// operand through would fail the comparison.
constexpr Extended quietNaN = makeExtended(false, 0x7FFF, 0xC000000000000001u);
// The NaN the x87 unit delivers for a masked invalid operation.
constexpr Extended indefinite = makeExtended(true, 0x7FFF, 0xC000000000000000u);

// One call with the result and flags expected when every exception is masked. The name is printed
// on failure and also becomes the test name, so it must stay unique after testName has converted
// it.
struct Case {
    std::string name;
    std::function<Extended(Arithmetic&)> run;
    Extended expected;
    Flags flags;
    bool x87Agrees;  // outside the domains the unit does something else
};

Case yLog2X(std::string name, Extended y, Extended x, Extended expected, Flags flags,
            bool x87Agrees = true) {
    // The operands are captured by copy, since the call runs long after this function has
    // returned.
    return {"yLog2X " + name, [=](Arithmetic& a) { return a.yLog2X(y, x); }, expected, flags,
            x87Agrees};
}
Case exp2Minus1(std::string name, Extended f, Extended expected, Flags flags,
                bool x87Agrees = true) {
    return {"exp2Minus1 " + name, [=](Arithmetic& a) { return a.exp2Minus1(f); }, expected, flags,
            x87Agrees};
}
Case arctan(std::string name, Extended y, Extended x, Extended expected, Flags flags,
            bool x87Agrees = true) {
    return {"arctanQuotient " + name, [=](Arithmetic& a) { return a.arctanQuotient(y, x); },
            expected, flags, x87Agrees};
}

// Exact logarithms are the exponent normalized: 16445 is 0x403D, 15 bits long, so log2 of the
// smallest denormal has significand 0x807A000000000000 and exponent 14. Zeros take the sign of the
// product: +0 * log2 0.5 is +0 * -1 = -0. For tiny f, 2^f - 1 is about f * ln 2: the smallest
// denormal gives 0.69 of a unit and rounds back up to itself, while 2^-16382 falls into the
// denormals. 1 / largest is just over 2^-16384, a quarter of the smallest normal, hence
// 0x2000000000000000.
const Case cases[] = {
    yLog2X("log2 2", one, power(1), one, 0),
    yLog2X("log2 2^-1", one, power(-1), power(0, true), 0),
    yLog2X("log2 2^16383", one, power(16383), number(0xFFFC000000000000u, 13), 0),
    yLog2X("log2 of the smallest normal", one, power(-16382), number(0xFFF8000000000000u, 13, true),
           0),
    yLog2X("log2 of the smallest denormal", one, smallestDenormal,
           number(0x807A000000000000u, 14, true), 0),
    yLog2X("3 * log2 8", number(0xC000000000000000u, 1), power(3), number(0x9000000000000000u, 3),
           0),
    yLog2X("log2 3", one, number(0xC000000000000000u, 1), number(0xCAE00D1CFDEB43D0u, 0), inexact),
    yLog2X("log2 (1 + 2^-63)", one, number(integerBit | 1, 0), number(0xB8AA3B295C17F0BBu, -63),
           inexact),
    yLog2X("1 * log2 1", one, one, zero(false), 0),
    yLog2X("-1 * log2 1", power(0, true), one, zero(true), 0),
    yLog2X("+0 * log2 2", zero(false), power(1), zero(false), 0),
    yLog2X("-0 * log2 2", zero(true), power(1), zero(true), 0),
    yLog2X("+0 * log2 0.5", zero(false), power(-1), zero(true), 0),
    yLog2X("largest * log2 4", largest, power(2), infinity, overflow),
    yLog2X("x = 0", one, zero(false), indefinite, invalid, false),
    yLog2X("x < 0", one, power(0, true), indefinite, invalid, false),
    yLog2X("x infinite", one, infinity, indefinite, invalid, false),
    yLog2X("y a NaN", quietNaN, power(1), indefinite, invalid, false),

    exp2Minus1("2^+0 - 1", zero(false), zero(false), 0),
    exp2Minus1("2^-0 - 1", zero(true), zero(true), 0),
    exp2Minus1("2^1 - 1", one, one, 0),
    exp2Minus1("2^-1 - 1", power(0, true), power(-1, true), 0),
    exp2Minus1("2^0.5 - 1", power(-1), number(0xD413CCCFE7799211u, -2), inexact),
    exp2Minus1("2^-0.5 - 1", power(-1, true), number(0x95F619980C4336F7u, -2, true), inexact),
    exp2Minus1("smallest denormal", smallestDenormal, smallestDenormal, tiny),
    exp2Minus1("smallest normal", power(-16382), makeExtended(false, 0, 0x58B90BFBE8E7BCD6u), tiny),
    exp2Minus1("f = 2", power(1), indefinite, invalid, false),
    exp2Minus1("f just above 1", number(integerBit | 1, 0), indefinite, invalid, false),
    exp2Minus1("f infinite", infinity, indefinite, invalid, false),

    arctan("arctan(1/1) = pi/4", one, one, number(0xC90FDAA22168C235u, -1), inexact),
    arctan("arctan(2^-16445 / 1)", smallestDenormal, one, smallestDenormal, tiny),
    arctan("arctan(1 / largest)", one, largest, makeExtended(false, 0, 0x2000000000000000u), tiny),
    arctan("y > x", power(1), one, indefinite, invalid, false),
    arctan("y = 0", zero(false), one, indefinite, invalid, false),
    arctan("x infinite", one, infinity, indefinite, invalid, false),
    arctan("y < 0", power(0, true), one, indefinite, invalid, false),
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case;
// without it a failure would show the parameter as raw bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class SoftPrimitivesEdge : public ::testing::TestWithParam<Case> {};

// Runs one case from a fresh state with every exception masked, so that invalid operations and
// overflows return a value instead of raising a run-time error. Comparing the raw fields tells +0
// from -0 and lets a NaN match itself.
void expectCase(Arithmetic& arithmetic, const Case& c, bool checkFlags) {
    arithmetic.reset();
    // Must follow the reset, which leaves the run's own control word with overflow and invalid
    // operation unmasked.
    arithmetic.setControlWord(numeric::runControlWord | numeric::allExceptions);
    const Extended result = c.run(arithmetic);
    EXPECT_EQ(result.signExponent, c.expected.signExponent) << arithmetic.name();
    EXPECT_EQ(result.significand, c.expected.significand) << arithmetic.name();
    // Underflow comes in through tiny; flags outside these four are ignored.
    constexpr Flags checked = inexact | tiny | overflow | invalid;
    if (checkFlags) {
        EXPECT_EQ(arithmetic.exceptionFlags() & checked, c.flags) << arithmetic.name();
    }
}

TEST_P(SoftPrimitivesEdge, GivesTheResultAndFlags) {
    numeric::SoftArithmetic software;
    expectCase(software, GetParam(), true);
#ifdef ARCSINE_HAS_X87
    numeric::X87Arithmetic hardware;
    // The unit reports some exact results as inexact: only its values are compared.
    if (GetParam().x87Agrees) expectCase(hardware, GetParam(), false);
#endif
}

// With the run's control word, overflow and invalid operation are run-time errors.
TEST_P(SoftPrimitivesEdge, ReportsUnmaskedExceptions) {
    const Case& c = GetParam();
    // Cases that expect only precision or underflow flags, or none, end here and pass.
    if ((c.flags & (numeric::invalidOperation | numeric::overflowException)) == 0) return;
    numeric::SoftArithmetic software;
    software.reset();
    try {
        c.run(software);
        // Reached only when the primitive returned normally.
        ADD_FAILURE() << "no run-time error";
    } catch (const errors::RunTimeError& error) {
        // Both exceptions are reported under the same code, so x = 0 gives overflow here too.
        EXPECT_EQ(error.code(), errors::overflow);
    }
}

// A case's text as a test name: letters and digits, symbols spelled out.
std::string testName(const std::string& text) {
    // Test names may hold only letters, digits and underscores and must differ within the suite.
    // With plain underscores "2^+0 - 1" and "2^-0 - 1" would collide; spelled out they become
    // 2powplus0_minus_1 and 2powminus0_minus_1.
    static const std::pair<char, const char*> symbols[] = {
        {'-', "minus"}, {'+', "plus"},  {'*', "times"}, {'/', "over"},
        {'^', "pow"},   {'<', "below"}, {'>', "above"}, {'=', "is"}};
    std::string name;
    for (char ch : text) {
        if (std::isalnum(static_cast<unsigned char>(ch))) {
            name += ch;
            continue;
        }
        // Whatever the table lacks, such as a space, dot or parenthesis, becomes an underscore.
        const char* spelled = "_";
        for (const auto& [symbol, word] : symbols)
            if (ch == symbol) spelled = word;
        name += spelled;
    }
    return name;
}

// Any 80-bit pattern, in the domain or not, gives either a number without invalid operation
// or the indefinite NaN with it; the sanitizer build watches the way there.
TEST(SoftPrimitivesDomain, AnyEncodingIsSafe) {
    // The fixed seed repeats the same operands on each run.
    std::mt19937_64 engine(7);
    const auto anyValue = [&] {
        // One draw supplies the sign, the choice of range and the exponent. About two in three
        // exponents fall between bias - 70 and bias + 9; the others take any 15-bit value,
        // including 0 and 0x7FFF.
        const std::uint64_t bits = engine();
        // Mostly small exponents, so that many operands fall inside the domains.
        const int exponent = bits % 3 ? bias - 70 + static_cast<int>(bits >> 56) % 80
                                      : static_cast<int>(bits >> 48) & 0x7FFF;
        // The integer bit is left to chance, so about half the operands lack it, which a nonzero
        // exponent does not allow in a valid encoding.
        return makeExtended(bits & 1, exponent, engine());
    };
    numeric::SoftArithmetic software;
    software.reset();
    software.setControlWord(numeric::runControlWord | numeric::allExceptions);
    int valid = 0;
    for (int i = 0; i < 20000; ++i) {
        const Extended a = anyValue(), b = anyValue();
        const std::function<Extended()> primitives[] = {
            [&] { return software.yLog2X(a, b); }, [&] { return software.exp2Minus1(a); },
            [&] { return software.arctanQuotient(a, b); }};
        for (const auto& primitive : primitives) {
            // Flags accumulate until cleared, so an invalid operation in one primitive would
            // otherwise be blamed on the next.
            software.clearExceptions();
            const Extended result = primitive();
            if (software.exceptionFlags() & invalid) {
                EXPECT_EQ(result, indefinite);
            } else {
                EXPECT_NE(numeric::classify(result), numeric::ValueClass::invalidClass);
                ++valid;
            }
        }
    }
    // Guards against a pass in which nearly all of the 60000 calls were rejected as invalid.
    EXPECT_GT(valid, 1000);  // the domains were reached
}

// Each row of the table runs through both parameterized tests, masked and unmasked.
INSTANTIATE_TEST_SUITE_P(Table, SoftPrimitivesEdge, ::testing::ValuesIn(cases),
                         [](const auto& test) { return testName(test.param.name); });

}  // namespace

#include "console/input/number_conversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "console/output/display_form.h"
#include "errors/run_time_error.h"
#include "numeric/soft/soft_arithmetic.h"
#include "numeric/x87/x87_arithmetic.h"
#include "support/numeric/arithmetic_kinds.h"
#include "support/numeric/random_doubles.h"

namespace {

using console::ConvertedNumber;
using testing_support::bitsOf;
using testing_support::RandomDoubles;

// A conversion's whole outcome: its result, or the error it raised.
struct Outcome {
    ConvertedNumber number;
    std::uint16_t error = 0;
};

Outcome convert(numeric::Arithmetic& arithmetic, const std::string& line, std::size_t start = 0) {
    try {
        return {console::convertNumber(arithmetic, line.c_str(), start)};
    } catch (const errors::RunTimeError& error) {
        return {{}, error.code()};
    }
}

struct ValueCase {
    const char* line;
    double value;
    char terminator;
};

const ValueCase valueCases[] = {
    {"", 0.0, 0},
    {"+", 0.0, 0},
    {"-", 0.0, 0},
    {".", 0.0, 0},
    {"..", 0.0, 0},
    {"E5", 0.0, 0},
    {"   ", 0.0, 0},
    {"-0", 0.0, 0},  // no nonzero digit: +0 whatever the sign
    {"0.05", 0.05, 0},
    {"123.456", 123.456, 0},
    {"1 2 3", 123.0, 0},
    {"- 1 . 5 E - 2", -0.015, 0},
    {"1e5", 100000.0, 0},
    {"1D5", 100000.0, 0},
    {"1E", 1.0, 0},
    {"1.2.3", 1.2, '.'},
    {"--5", 0.0, '-'},
    {"5-", 5.0, '-'},  // a sign without a letter starts no exponent
    {"12345678901234567899", 12345678901234567800.0, 0},  // cut after 18 digits, not rounded
    {"0.000123456789012345678999", 0.000123456789012345678, 0},
    {"1E-99999", 0.0, 0},
    {"-1E-400", -0.0, 0},
    {"1.7976931348623158E308", std::numeric_limits<double>::max(), 0},
    {"1.797693134862315807E308", std::numeric_limits<double>::max(), 0},  // just below the bound
    {"2.2250738585072014E-308", std::numeric_limits<double>::min(), 0},
    {"4.9406564584124654E-324", std::numeric_limits<double>::denorm_min(), 0},
    {"2E-324", 0.0, 0},  // below half the smallest subnormal
    {"3E-324", std::numeric_limits<double>::denorm_min(), 0},
    {"  0.5  ,", 0.5, ','},
    {"\t\n0.5x", 0.5, 'X'},
    {"5%", 5.0, 0},
    {"32767%", 32767.0, 0},
    {"-32768%", -32768.0, 0},
    {"5&", 5.0, 0},
    {"-2147483648&", -2147483648.0, 0},
    {"5 %", 5.0, 0},  // the decimal number took the blank: the suffix follows
    {"5#", 5.0, 0},
    {"5!", 5.0, 0},
    {"&H1F", 31.0, 0},
    {"&h1f", 31.0, 0},
    {"&O17", 15.0, 0},
    {"&17", 15.0, 0},
    {"&H-1", -1.0, 0},
    {"&H8000", -32768.0, 0},
    {"&HFFFF", -1.0, 0},
    {"&H8000%", -32768.0, 0},  // read as 16 bits when no "&" follows
    {"&H8000&", 32768.0, 0},
    {"&HFFFF&", 65535.0, 0},
    {"&H10000", 65536.0, 0},
    {"&HFFFFFFFF", -1.0, 0},
    {"&H-80000000&", -2147483648.0, 0},
    {"&H", 0.0, 0},
    {"&H 1F", 0.0, '1'},
    {"&18", 1.0, '8'},
    {"&H5 %", 5.0, '%'},        // the radix form takes no blank: "%" is the terminator
    {"&H00000000001", 1.0, 0},  // leading zeros need no bits
    {"abc", 0.0, 'A'},
};

void expectValueTable(numeric::Arithmetic& arithmetic) {
    for (const ValueCase& c : valueCases) {
        const Outcome outcome = convert(arithmetic, c.line);
        EXPECT_EQ(outcome.error, 0) << c.line;
        EXPECT_EQ(bitsOf(outcome.number.value), bitsOf(c.value)) << "«" << c.line << "»";
        EXPECT_EQ(outcome.number.terminator, c.terminator) << c.line;
    }
}

struct ErrorCase {
    const char* line;
    std::uint16_t error;
};

const ErrorCase errorCases[] = {
    {"1E309", errors::overflow},
    {"2E308", errors::overflow},
    {"-1E99999", errors::overflow},
    {"1.79769313486231581E308", errors::overflow},  // above the largest double plus half a unit
    {"1E999%", errors::typeMismatch},               // the suffix rules come first
    {"5.5%", errors::typeMismatch},
    {"40000%", errors::typeMismatch},
    {"32768%", errors::typeMismatch},
    {"-32769%", errors::typeMismatch},
    {"1E2%", errors::typeMismatch},
    {"5.0&", errors::typeMismatch},
    {"5.&", errors::typeMismatch},
    {"3000000000&", errors::typeMismatch},
    {"2147483648&", errors::typeMismatch},
    {"-2147483649&", errors::typeMismatch},
    {"99999999999&", errors::typeMismatch},  // the digits overflow 32 bits
    {"%", errors::typeMismatch},             // no digits
    {"&HFFFFFFFF&", errors::typeMismatch},
    {"&H-FFFFFFFF&", errors::typeMismatch},
    {"&H&", errors::typeMismatch},
    {"&H100000000", errors::overflow},  // more than 32 bits
    {"&O77777777777777", errors::overflow},
    {"&H123456789&", errors::typeMismatch},
};

void expectErrorTable(numeric::Arithmetic& arithmetic) {
    for (const ErrorCase& c : errorCases) {
        EXPECT_EQ(convert(arithmetic, c.line).error, c.error) << c.line;
    }
}

class NumberConversion : public testing_support::OnEachArithmetic<> {};

TEST_P(NumberConversion, Tables) {
    expectValueTable(arithmetic());
    expectErrorTable(arithmetic());
    EXPECT_EQ(arithmetic().controlWord(), numeric::runControlWord);
}

// The scaling runs under the precision word, whatever word the caller has installed: on the x87
// unit a 24-bit significand rounding toward zero would change the values (the software
// arithmetic keeps to the one precision and rounding). The caller's word comes back, on the
// error path too.
TEST_P(NumberConversion, TheCallersWordDoesNotReachTheValue) {
    constexpr std::uint16_t callersWord = 0x0C3F;
    arithmetic().setControlWord(callersWord);
    expectValueTable(arithmetic());
    expectErrorTable(arithmetic());
    EXPECT_EQ(arithmetic().controlWord(), callersWord);
}

struct FlagCase {
    const char* line;
    bool notInt32;
    bool notInt16;
};

TEST_P(NumberConversion, IntegerFlags) {
    const FlagCase cases[] = {
        {"5", false, false},          {"-32768", false, false},
        {"32768", false, true},       {"2147483647", false, true},
        {"-2147483648", false, true}, {"2147483648", true, true},
        {"4294967296", true, true},   {"5.", true, true},
        {"5E0", true, true},          {"", true, true},
        {"&H7FFF", false, false},     {"&H8000", false, false},
        {"&H8000&", false, true},     {"&HFFFFFFFF", true, true},
        {"&H-80000000", false, true}, {"&H", true, true},
    };
    for (const FlagCase& c : cases) {
        const ConvertedNumber number = convert(arithmetic(), c.line).number;
        EXPECT_EQ(number.notInt32, c.notInt32) << c.line;
        EXPECT_EQ(number.notInt16, c.notInt16) << c.line;
    }
}

// The end lies after the terminator, but never past the line's 0 byte, so that the items of
// one line can be converted one after another.
TEST_P(NumberConversion, EndPositions) {
    const std::string line = " 1 , &H2%, 3E1 ";
    const ConvertedNumber first = convert(arithmetic(), line).number;
    EXPECT_EQ(first.end, 4u);
    const ConvertedNumber second = convert(arithmetic(), line, first.end).number;
    EXPECT_EQ(second.value, 2.0);
    EXPECT_EQ(second.end, 10u);
    const ConvertedNumber third = convert(arithmetic(), line, second.end).number;
    EXPECT_EQ(third.value, 30.0);
    EXPECT_EQ(third.terminator, 0);
    EXPECT_EQ(third.end, line.size());
}

// Texts made of the characters that matter to the conversion, and well-formed decimals of every
// length and exponent.
std::vector<std::string> randomTexts(int count) {
    static const char alphabet[] =
        "0123456789012345678901234567890123456789..EeDd+-  &HhO%#!,\t\rAF";
    std::mt19937_64 engine(13);
    auto below = [&engine](int bound) {
        return static_cast<int>(engine() % static_cast<std::uint64_t>(bound));
    };
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i) {
        std::string text;
        for (int length = below(30); length > 0; --length) {
            text += alphabet[engine() % (sizeof alphabet - 1)];
        }
        texts.push_back(text);
        std::string decimal = engine() % 2 ? "-" : "";
        const int digits = 1 + below(24);
        const int point = below(digits + 1);
        for (int d = 0; d < digits; ++d) {
            if (d == point) decimal += '.';
            decimal += static_cast<char>('0' + engine() % 10);
        }
        texts.push_back(decimal + "E" + std::to_string(static_cast<int>(engine() % 800) - 400));
    }
    return texts;
}

// Whatever the text, the conversion ends inside the line, raises only "Overflow" or "Type
// mismatch", and gives the caller's word back.
TEST_P(NumberConversion, RandomTextsEndInsideTheLine) {
    for (const std::string& text : randomTexts(300000)) {
        const Outcome outcome = convert(arithmetic(), text);
        if (outcome.error != 0) {
            ASSERT_TRUE(outcome.error == errors::overflow || outcome.error == errors::typeMismatch)
                << "«" << text << "» " << outcome.error;
        } else {
            ASSERT_LE(outcome.number.end, text.size()) << "«" << text << "»";
        }
        ASSERT_EQ(arithmetic().controlWord(), numeric::runControlWord) << "«" << text << "»";
    }
}

#ifdef ARCSINE_HAS_X87
bool sameOutcome(const Outcome& a, const Outcome& b) {
    return a.error == b.error && bitsOf(a.number.value) == bitsOf(b.number.value) &&
           a.number.notInt32 == b.number.notInt32 && a.number.notInt16 == b.number.notInt16 &&
           a.number.terminator == b.number.terminator && a.number.end == b.number.end;
}

TEST(NumberConversion, SoftAndX87ConvertIdentically) {
    numeric::X87Arithmetic x87;
    numeric::SoftArithmetic soft;
    x87.reset();
    soft.reset();
    for (const std::string& text : randomTexts(300000)) {
        ASSERT_TRUE(sameOutcome(convert(x87, text), convert(soft, text))) << "«" << text << "»";
    }
}
#endif

// The display form read back: its 16 digits stand within 0.5002 units of the 16th digit of x
// (the cut's addend) plus the scaling's three roundings, and the conversion adds the rounding
// of its own scaling and half a unit in the last place of the double y. Bound tested:
// |y − x| <= 0.505 × 10^(E−16) + ½ ulp(y), E the decimal exponent of the form.
TEST_P(NumberConversion, DisplayFormReadsBackWithin16DigitPrecision) {
    RandomDoubles random(17);
    for (int i = 0; i < 500000; ++i) {
        const double x = random.next();
        if (x == 0) continue;
        const std::string form = console::displayForm(arithmetic(), x);
        const double y = convert(arithmetic(), form).number.value;
        // E − 1 is the exponent of the first digit: floor(log10 |x|), or one more after a carry.
        const int firstDigit = static_cast<int>(std::floor(std::log10(std::fabs(y))));
        const long double unit = std::pow(10.0L, firstDigit + 1 - 16);
        const long double halfUlp = (std::nextafter(std::fabs(y), HUGE_VAL) - std::fabs(y)) / 2.0L;
        ASSERT_LE(std::fabs(static_cast<long double>(y) - x), 0.505L * unit + halfUlp)
            << std::hexfloat << x << " " << form;
    }
}

INSTANTIATE_ON_EACH_ARITHMETIC(NumberConversion);

}  // namespace

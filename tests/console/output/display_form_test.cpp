#include "console/output/display_form.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "numeric/soft/soft_arithmetic.h"
#include "numeric/x87/x87_arithmetic.h"
#include "support/numeric/arithmetic_kinds.h"
#include "support/numeric/random_doubles.h"

namespace {

using testing_support::RandomDoubles;

std::string formOf(numeric::Arithmetic& arithmetic, double value) {
    char text[console::displayFormCapacity];
    return std::string(text, console::displayForm(arithmetic, value, text));
}

struct FormCase {
    double value;
    const char* form;
};

const FormCase formCases[] = {
    {0.0, " 0"},
    {-0.0, " 0"},
    {1.0, " 1"},
    {-7.0, "-7"},
    {100.0, " 100"},
    {0.5, " .5"},
    {-0.5, "-.5"},
    {0.05, " .05"},
    {123.456, " 123.456"},
    {0.1, " .1"},
    {0.1 + 0.2, " .3"},
    {1.0 / 3.0, " .3333333333333333"},
    {2.0 / 3.0, " .6666666666666666"},
    {0.1234567890123456789, " .1234567890123457"},
    {1.5707963267948966, " 1.570796326794897"},
    {0.5235987755982989, " .5235987755982989"},
    {0.5235987755982988, " .5235987755982988"},
    {-1.3169578969248166, "-1.316957896924817"},
    {1.5E15, " 1500000000000000"},
    {1E15, " 1000000000000000"},
    {1E16, " 1D+16"},
    {1234567890123456.0, " 1234567890123456"},
    {12345678901234567.0, " 1.234567890123457D+16"},
    {1000000000000000.5, " 1000000000000000"},  // an exact half beyond the 16th digit is dropped
    {870.07, " 870.07"},  // 5002… beyond the 16th digit, brought below the boundary by the scaling
    {0.001, " .001"},
    {3E-16, " .0000000000000003"},
    {2.5E-16, " 2.5D-16"},  // the last digit 17 places after the point
    {1E-17, " 1D-17"},
    {0.01234567890123456, " 1.234567890123456D-02"},
    {1E23, " 9.999999999999999D+22"},
    {1E24, " 1D+24"},  // rounds up into the next power of ten
    {1E100, " 1D+100"},
    {std::numeric_limits<double>::max(), " 1.797693134862316D+308"},
    {-std::numeric_limits<double>::max(), "-1.797693134862316D+308"},
    {std::numeric_limits<double>::min(), " 2.225073858507201D-308"},
    {std::numeric_limits<double>::denorm_min(), " 4.940656458412465D-324"},
    {0.9999999999999999, " .9999999999999999"},
    {99.99999999999999, " 99.99999999999999"},
    {std::numeric_limits<double>::infinity(), " 1.#INF"},
    {-std::numeric_limits<double>::infinity(), "-1.#INF"},
    {std::bit_cast<double>(0xFFF8000000000000ull), "-1.#IND"},
    {std::bit_cast<double>(0x7FF8000000000000ull), " 1.#NAN"},
    {std::bit_cast<double>(0xFFF0000000000001ull), "-1.#NAN"},
};

// Doubles where the scaling decides: next to the rounding boundary beyond the 16th digit (the
// nearest doubles to 16 digits followed by 5) and next to every power of ten.
std::vector<double> boundaryCorpus() {
    std::vector<double> values;
    RandomDoubles random(11);
    auto& engine = random.engine();
    std::uniform_int_distribution<std::uint64_t> digits(1000000000000000, 9999999999999999);
    std::uniform_int_distribution<int> power(-330, 300);
    for (int i = 0; i < 200000; ++i) {
        const std::string text =
            std::to_string(digits(engine)) + "5e" + std::to_string(power(engine));
        values.push_back(std::strtod(text.c_str(), nullptr));
    }
    for (int k = -323; k <= 308; ++k) {
        double value = std::strtod(("1e" + std::to_string(k)).c_str(), nullptr);
        for (int step = 0; step < 8; ++step) value = std::nextafter(value, 0.0);
        for (int step = 0; step < 16; ++step, value = std::nextafter(value, HUGE_VAL)) {
            values.push_back(value);
        }
    }
    return values;
}

class DisplayForm : public testing_support::OnEachArithmetic<> {};

TEST_P(DisplayForm, Table) {
    for (const FormCase& c : formCases) {
        EXPECT_EQ(formOf(arithmetic(), c.value), c.form) << std::hexfloat << c.value;
    }
    EXPECT_EQ(arithmetic().controlWord(), numeric::runControlWord);
}

// The scaling runs under the precision word, whatever word the caller has installed: on the x87
// unit a 24-bit significand rounding toward zero would change the digits (the software
// arithmetic keeps to the one precision and rounding). The caller's word comes back.
TEST_P(DisplayForm, TheCallersWordDoesNotReachTheDigits) {
    constexpr std::uint16_t callersWord = 0x0C3F;
    arithmetic().setControlWord(callersWord);
    for (const FormCase& c : formCases) {
        EXPECT_EQ(formOf(arithmetic(), c.value), c.form) << std::hexfloat << c.value;
        ASSERT_EQ(arithmetic().controlWord(), callersWord);
    }
}

TEST_P(DisplayForm, StringFormIsTheBufferForm) {
    EXPECT_EQ(console::displayForm(arithmetic(), -0.015), "-.015");
}

// Every form fits the capacity, next to the rounding boundary as on random doubles.
TEST_P(DisplayForm, FormsFitTheCapacity) {
    std::vector<double> values = boundaryCorpus();
    RandomDoubles random(5);
    for (int i = 0; i < 1000000; ++i) values.push_back(random.next());
    for (double value : values) {
        const std::string form = formOf(arithmetic(), value);
        ASSERT_LE(form.size(), console::displayFormCapacity) << std::hexfloat << value;
        ASSERT_GE(form.size(), 2u) << std::hexfloat << value;
    }
    EXPECT_EQ(arithmetic().controlWord(), numeric::runControlWord);
}

INSTANTIATE_ON_EACH_ARITHMETIC(DisplayForm);

// The two arithmetics give the same digits next to the rounding boundary and on random doubles.
#ifdef ARCSINE_HAS_X87
TEST(DisplayForm, SoftAndX87GiveIdenticalTexts) {
    numeric::X87Arithmetic x87;
    numeric::SoftArithmetic soft;
    x87.reset();
    soft.reset();
    for (double value : boundaryCorpus()) {
        ASSERT_EQ(formOf(x87, value), formOf(soft, value)) << std::hexfloat << value;
    }
    RandomDoubles random(3);
    for (int i = 0; i < 2000000; ++i) {
        const double value = random.next();
        ASSERT_EQ(formOf(x87, value), formOf(soft, value)) << std::hexfloat << value;
    }
}
#endif

}  // namespace

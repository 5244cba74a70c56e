// The steps of the number texts on each arithmetic: they run under the precision word and give
// the caller's word back; the products round once to 64 bits, carries and ties included, and
// the stores round to nearest even down to the last subnormal. Where the machine has an x87
// unit, the software arithmetic gives its bits on the operands the number texts meet: loads of
// every positive double, products of normal extended values, and stores from the whole double
// range.
#include "numeric/scaling_steps.h"

#include <gtest/gtest.h>

#include <cmath>

#include "numeric/soft/soft_arithmetic.h"
#include "numeric/x87/x87_arithmetic.h"
#include "support/numeric/arithmetic_kinds.h"
#include "support/numeric/random_doubles.h"

namespace {

using numeric::Extended;
using testing_support::bitsOf;
using testing_support::RandomDoubles;

class ScalingSteps : public testing_support::OnEachArithmetic<> {};

// 1 + 2^-63 squared is 1 + 2^-62 + 2^-126: 1 + 2^-62 with a 64-bit significand, but 1 on the
// x87 unit with the caller's 24-bit significand rounding toward zero.
TEST_P(ScalingSteps, InstallThePrecisionWordAndRestoreTheCallers) {
    arithmetic().setControlWord(0x0C3F);
    const Extended a = numeric::makeExtended(false, 0x3FFF, numeric::integerBit | 1);
    {
        numeric::ScalingSteps steps(arithmetic());
        EXPECT_EQ(arithmetic().controlWord(), 0x133F);
        EXPECT_EQ(steps.multiply(a, a),
                  numeric::makeExtended(false, 0x3FFF, numeric::integerBit | 2));
    }
    EXPECT_EQ(arithmetic().controlWord(), 0x0C3F);
}

// Products in [2^127 - 2^62, 2^127): the integer bit is bit 126 and the rounding carries into
// bit 127, giving 2^63 with the exponent one higher.
TEST_P(ScalingSteps, ARoundingCarryGivesTheNextPowerOfTwo) {
    numeric::ScalingSteps steps(arithmetic());
    using numeric::uint128;
    for (std::uint64_t k = 1, carried = 0; carried < 1000; ++k) {
        const std::uint64_t a = numeric::integerBit + k * 7919;
        const auto b = static_cast<std::uint64_t>(((uint128{1} << 127) - 1) / a);
        if ((uint128{a} * b) >> 62 != (uint128{1} << 65) - 1) continue;
        ++carried;
        const Extended x = numeric::makeExtended(false, 0x3FFF, a);
        const Extended y = numeric::makeExtended(false, 0x3FFF, b);
        ASSERT_EQ(steps.multiply(x, y), numeric::makeExtended(false, 0x4000, numeric::integerBit))
            << std::hex << a << " " << b;
    }
}

struct StoreCase {
    const char* name;
    int unbiasedExponent;
    std::uint64_t significand;
    std::uint64_t bits;
};

// value = significand × 2^(unbiasedExponent - 63).
const StoreCase storeCases[] = {
    {"tie to the even below", 0, 0x8000000000000400, 0x3FF0000000000000},
    {"tie to the even above", 0, 0x8000000000000C00, 0x3FF0000000000002},
    {"just above a tie", 0, 0x8000000000000401, 0x3FF0000000000001},
    {"just below a tie", 0, 0x80000000000003FF, 0x3FF0000000000000},
    {"carry into the next binade", 0, 0xFFFFFFFFFFFFFC00, 0x4000000000000000},
    {"one and a half subnormal units", -1074, 0xC000000000000000, 2},
    {"two and a half subnormal units", -1073, 0xA000000000000000, 2},
    {"half a subnormal unit", -1075, 0x8000000000000000, 0},
    {"just above half a subnormal unit", -1075, 0x8000000000000001, 1},
    {"carry into the smallest normal", -1023, 0xFFFFFFFFFFFFF800, 0x0010000000000000},
};

TEST_P(ScalingSteps, StoresRoundToNearestEven) {
    numeric::ScalingSteps steps(arithmetic());
    for (const StoreCase& c : storeCases) {
        const Extended value =
            numeric::makeExtended(false, numeric::extendedBias + c.unbiasedExponent, c.significand);
        EXPECT_EQ(bitsOf(steps.store(value)), c.bits) << c.name;
    }
}

INSTANTIATE_ON_EACH_ARITHMETIC(ScalingSteps);

#ifdef ARCSINE_HAS_X87
constexpr int corpusSize = 200000;

Extended randomExtended(std::mt19937_64& engine, int lowestExponent, int highestExponent) {
    std::uniform_int_distribution<int> exponent(lowestExponent, highestExponent);
    return numeric::makeExtended(false, exponent(engine), engine() | numeric::integerBit);
}

// Significands whose low bits make the store an exact tie or one unit off it.
Extended nearTie(std::mt19937_64& engine, int exponent, int shift) {
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    const std::uint64_t offsets[] = {half - 1, half, half + 1};
    const std::uint64_t kept = (engine() | numeric::integerBit) & ~((half << 1) - 1);
    return numeric::makeExtended(false, exponent, kept | offsets[engine() % 3]);
}

TEST(ScalingSteps, SoftMatchesX87OnTheNumberTextOperands) {
    numeric::X87Arithmetic x87;
    numeric::SoftArithmetic soft;
    x87.reset();
    soft.reset();
    numeric::ScalingSteps hardware(x87);
    numeric::ScalingSteps software(soft);
    RandomDoubles doubles(7);
    for (int i = 0; i < corpusSize; ++i) {
        const double magnitude = std::fabs(doubles.next());
        if (magnitude == 0) continue;
        ASSERT_EQ(hardware.load(magnitude), software.load(magnitude)) << magnitude;
    }
    auto& engine = doubles.engine();
    for (int i = 0; i < corpusSize; ++i) {
        const Extended a = randomExtended(engine, 0x3000, 0x5000);
        const Extended b = randomExtended(engine, 0x3000, 0x5000);
        ASSERT_EQ(hardware.multiply(a, b), software.multiply(a, b));
        ASSERT_EQ(hardware.atLeast(a, b), software.atLeast(a, b));
    }
    // Operands with few bits set make products whose dropped half is an exact tie or close
    // to one, with and without the carry into a new power of two.
    for (int i = 0; i < corpusSize; ++i) {
        const int shift = static_cast<int>(engine() % 63);
        const Extended a = randomExtended(engine, 0x3F00, 0x4100);
        const Extended b = numeric::makeExtended(
            false, 0x3FFF, numeric::integerBit | ((engine() % 4) << shift) | (engine() % 2));
        ASSERT_EQ(hardware.multiply(a, b), software.multiply(a, b));
    }
    const Extended allOnes = numeric::makeExtended(false, 0x3FFF, ~std::uint64_t{0});
    ASSERT_EQ(hardware.multiply(allOnes, allOnes), software.multiply(allOnes, allOnes));
    const int extendedOf = numeric::extendedBias;
    for (int i = 0; i < corpusSize; ++i) {
        const Extended value = randomExtended(engine, extendedOf - 1140, extendedOf + 1023);
        ASSERT_EQ(bitsOf(hardware.store(value)), bitsOf(software.store(value)));
    }
    // Normal results tie in the 11 low bits; subnormal ones further up, down to the last ones.
    for (int exponent = extendedOf - 1090; exponent <= extendedOf + 1023; ++exponent) {
        const int unbiased = exponent - extendedOf;
        const int shift = unbiased >= -1022 ? 11 : 11 - 1022 - unbiased;
        if (shift > 63) continue;
        for (int i = 0; i < 20; ++i) {
            const Extended value = nearTie(engine, exponent, shift);
            ASSERT_EQ(bitsOf(hardware.store(value)), bitsOf(software.store(value)))
                << std::hex << value.significand << " " << exponent;
        }
    }
}
#endif

}  // namespace

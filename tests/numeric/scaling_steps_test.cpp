// The integer steps against the steps of each arithmetic, on the operands the number texts
// meet: loads of every positive double, products of normal extended values, and stores from
// the whole double range, subnormals and exact ties included.
#include "numeric/scaling_steps.h"

#include <gtest/gtest.h>

#include <cmath>

#include "numeric/soft/soft_arithmetic.h"
#include "numeric/x87/x87_arithmetic.h"
#include "support/number_text_support.h"

namespace {

using number_text_support::bitsOf;
using number_text_support::RandomDoubles;
using numeric::Extended;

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

void expectSameSteps(numeric::Arithmetic& arithmetic) {
    numeric::ArithmeticSteps steps(arithmetic);
    RandomDoubles doubles(7);
    for (int i = 0; i < corpusSize; ++i) {
        const double magnitude = std::fabs(doubles.next());
        if (magnitude == 0) continue;
        ASSERT_EQ(numeric::IntegerSteps::load(magnitude), steps.load(magnitude)) << magnitude;
    }
    auto& engine = doubles.engine();
    for (int i = 0; i < corpusSize; ++i) {
        const Extended a = randomExtended(engine, 0x3000, 0x5000);
        const Extended b = randomExtended(engine, 0x3000, 0x5000);
        ASSERT_EQ(numeric::IntegerSteps::multiply(a, b), steps.multiply(a, b));
        ASSERT_EQ(numeric::IntegerSteps::atLeast(a, b), steps.atLeast(a, b));
    }
    // Operands with few bits set make products whose dropped half is an exact tie or close
    // to one, with and without the carry into a new power of two.
    for (int i = 0; i < corpusSize; ++i) {
        const int shift = static_cast<int>(engine() % 63);
        const Extended a = randomExtended(engine, 0x3F00, 0x4100);
        const Extended b = numeric::makeExtended(
            false, 0x3FFF, numeric::integerBit | ((engine() % 4) << shift) | (engine() % 2));
        ASSERT_EQ(numeric::IntegerSteps::multiply(a, b), steps.multiply(a, b));
    }
    const Extended allOnes = numeric::makeExtended(false, 0x3FFF, ~std::uint64_t{0});
    ASSERT_EQ(numeric::IntegerSteps::multiply(allOnes, allOnes), steps.multiply(allOnes, allOnes));
    // Products in [2^127 - 2^62, 2^127): the integer bit is bit 126 and the rounding carries
    // into bit 127, giving 2^63 with the exponent one higher.
    using Wide = unsigned __int128;
    for (std::uint64_t k = 1, carried = 0; carried < 1000; ++k) {
        const std::uint64_t a = numeric::integerBit + k * 7919;
        const auto b = static_cast<std::uint64_t>(((Wide{1} << 127) - 1) / a);
        if ((Wide{a} * b) >> 62 != (Wide{1} << 65) - 1) continue;
        ++carried;
        const Extended x = numeric::makeExtended(false, 0x3FFF, a);
        const Extended y = numeric::makeExtended(false, 0x3FFF, b);
        ASSERT_EQ(numeric::IntegerSteps::multiply(x, y),
                  numeric::makeExtended(false, 0x4000, numeric::integerBit));
        ASSERT_EQ(numeric::IntegerSteps::multiply(x, y), steps.multiply(x, y));
    }
    const int extendedOf = numeric::extendedBias;
    for (int i = 0; i < corpusSize; ++i) {
        const Extended value = randomExtended(engine, extendedOf - 1140, extendedOf + 1023);
        ASSERT_EQ(bitsOf(numeric::IntegerSteps::store(value)), bitsOf(steps.store(value)));
    }
    // Normal results tie in the 11 low bits; subnormal ones further up, down to the last ones.
    for (int exponent = extendedOf - 1090; exponent <= extendedOf + 1023; ++exponent) {
        const int unbiased = exponent - extendedOf;
        const int shift = unbiased >= -1022 ? 11 : 11 - 1022 - unbiased;
        if (shift > 63) continue;
        for (int i = 0; i < 20; ++i) {
            const Extended value = nearTie(engine, exponent, shift);
            ASSERT_EQ(bitsOf(numeric::IntegerSteps::store(value)), bitsOf(steps.store(value)))
                << std::hex << value.significand << " " << exponent;
        }
    }
}

#ifdef ARCSINE_HAS_X87
TEST(IntegerSteps, MatchTheX87Steps) {
    numeric::X87Arithmetic x87;
    x87.reset();
    expectSameSteps(x87);
}
#endif

TEST(IntegerSteps, MatchTheSoftSteps) {
    numeric::SoftArithmetic soft;
    soft.reset();
    expectSameSteps(soft);
}

// The precision word is the caller's masks with a 64-bit significand, rounding to nearest; the
// caller's word comes back afterwards.
#ifdef ARCSINE_HAS_X87
TEST(ArithmeticSteps, SetThePrecisionWordAndRestoreTheCallers) {
    numeric::X87Arithmetic x87;
    x87.setControlWord(0x0F3F);  // 24-bit significand, rounding toward zero, all masked
    {
        numeric::ArithmeticSteps steps(x87);
        EXPECT_EQ(x87.controlWord(), 0x133F);
        const Extended a = steps.load(1.0 / 3.0), b = steps.load(1.0 / 7.0);
        EXPECT_EQ(steps.multiply(a, b), numeric::IntegerSteps::multiply(a, b));
    }
    EXPECT_EQ(x87.controlWord(), 0x0F3F);
}
#endif

}  // namespace

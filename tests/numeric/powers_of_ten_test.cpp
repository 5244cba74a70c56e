/*
 * Checks the power-of-ten table against references computed by MPFR. The test turns sign, octal
 * digit group and digit into a power and compares the entry there with the reference. Each
 * reference is formed at 4096 bits and cut to 64 only in a last rounding.
 */
#include "numeric/powers_of_ten.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include "numeric/extended.h"

namespace {

using numeric::Extended;

// The extended value nearest to 10^power, ties to even, computed by MPFR.
Extended nearestPowerOfTen(int power) {
    mpfr_t value;
    mpfr_init2(value, 64);
    mpfr_set_ui(value, 10, MPFR_RNDN);
    mpfr_t exact;
    mpfr_init2(exact, 4096);
    mpfr_ui_pow_ui(exact, 10, power < 0 ? -power : power, MPFR_RNDN);  // exact at this precision
    if (power < 0) mpfr_ui_div(exact, 1, exact, MPFR_RNDN);
    mpfr_set(value, exact, MPFR_RNDN);
    mpz_t significand;
    mpz_init(significand);
    const long exponent = mpfr_get_z_2exp(significand, value);  // value = significand × 2^exponent
    // The significand fills 64 bits, so its top bit weighs 2^(exponent + 63): 10 is
    // 0xA000000000000000 × 2^-60, giving the unbiased exponent 3.
    const Extended result = numeric::makeExtended(
        false, static_cast<int>(exponent + 63 + numeric::extendedBias), mpz_get_ui(significand));
    mpz_clear(significand);
    mpfr_clear(exact);
    mpfr_clear(value);
    return result;
}

TEST(PowersOfTen, EveryEntryIsTheNearestExtendedValue) {
    for (int negative = 0; negative < 2; ++negative) {
        for (int group = 0; group < numeric::powerOfTenGroups; ++group) {
            for (int digit = 1; digit < (group == 2 ? 6 : 8); ++digit) {
                // Digit 5 of group 2 stands for 5 << 6 = 320.
                const int magnitude = digit << (3 * group);
                const int power = negative ? -magnitude : magnitude;
                EXPECT_EQ(numeric::powersOfTen[negative][group][digit], nearestPowerOfTen(power))
                    << "10^" << power;
            }
        }
    }
}

}  // namespace

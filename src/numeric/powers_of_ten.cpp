/*
 * Multiplies a value by a power of ten using few factors: the exponent's magnitude is read as
 * octal digits, and each nonzero digit selects one ready-made constant. Negative powers have their
 * own half of the table, so they too are multiplications, never divisions.
 */
#include "numeric/powers_of_ten.h"

namespace numeric {

namespace {
constexpr Extended power(int biasedExponent, std::uint64_t significand) {
    return makeExtended(false, biasedExponent, significand);
}
constexpr Extended unused{};
}  // namespace

// Indexed by sign, octal digit position and digit: the entry is 10 to the power ±digit × 8^group.
// Unused slots hold zero and would wipe out the value, so with the last group ending at digit 5
// the magnitude must not exceed 5 × 64 + 63 = 383.
const Extended powersOfTen[2][powerOfTenGroups][8] = {
    {
        // 10^1 ... 10^7
        {unused, power(0x4002, 0xA000000000000000), power(0x4005, 0xC800000000000000),
         power(0x4008, 0xFA00000000000000), power(0x400C, 0x9C40000000000000),
         power(0x400F, 0xC350000000000000), power(0x4012, 0xF424000000000000),
         power(0x4016, 0x9896800000000000)},
        // 10^8 ... 10^56
        {unused, power(0x4019, 0xBEBC200000000000), power(0x4034, 0x8E1BC9BF04000000),
         power(0x404E, 0xD3C21BCECCEDA100), power(0x4069, 0x9DC5ADA82B70B59E),
         power(0x4083, 0xEB194F8E1AE525FD), power(0x409E, 0xAF298D050E4395D7),
         power(0x40B9, 0x82818F1281ED44A0)},
        // 10^64 ... 10^320
        {unused, power(0x40D3, 0xC2781F49FFCFA6D5), power(0x41A8, 0x93BA47C980E98CE0),
         power(0x427C, 0xE070F78D3927556B), power(0x4351, 0xAA7EEBFB9DF9DE8E),
         power(0x4426, 0x81842F29F2CCE376), unused, unused},
    },
    {
        // 10^-1 ... 10^-7
        {unused, power(0x3FFB, 0xCCCCCCCCCCCCCCCD), power(0x3FF8, 0xA3D70A3D70A3D70A),
         power(0x3FF5, 0x83126E978D4FDF3B), power(0x3FF1, 0xD1B71758E219652C),
         power(0x3FEE, 0xA7C5AC471B478423), power(0x3FEB, 0x8637BD05AF6C69B6),
         power(0x3FE7, 0xD6BF94D5E57A42BC)},
        // 10^-8 ... 10^-56
        {unused, power(0x3FE4, 0xABCC77118461CEFD), power(0x3FC9, 0xE69594BEC44DE15B),
         power(0x3FAF, 0x9ABE14CD44753B53), power(0x3F94, 0xCFB11EAD453994BA),
         power(0x3F7A, 0x8B61313BBABCE2C6), power(0x3F5F, 0xBB127C53B17EC159),
         power(0x3F44, 0xFB158592BE068D2F)},
        // 10^-64 ... 10^-320
        {unused, power(0x3F2A, 0xA87FEA27A539E9A5), power(0x3E55, 0xDDD0467C64BCE4A1),
         power(0x3D81, 0x91FF83775423CC06), power(0x3CAC, 0xC0314325637A193A),
         power(0x3BD7, 0xFD00B897478238D1), unused, unused},
    },
};

Extended scaleByPowerOfTen(ScalingSteps& steps, Extended value, int power) {
    const bool negative = power < 0;
    unsigned magnitude = negative ? -power : power;
    // Lowest digit first: -75 has the magnitude 113 in octal, so the value is multiplied by 10^-3,
    // 10^-8 and 10^-64. Power 0 skips the loop and returns the value unchanged.
    for (int group = 0; magnitude != 0; ++group, magnitude >>= 3) {
        if (const unsigned digit = magnitude & 7) {
            value = steps.multiply(value, powersOfTen[negative][group][digit]);
        }
    }
    return value;
}

}  // namespace numeric

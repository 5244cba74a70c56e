#include "console/output/display_digits.h"

#include <cstring>

namespace console {

namespace {
using Wide = unsigned __int128;

constexpr Wide addendUnits = 922;  // the rounding addend in units of 2^-64
constexpr std::uint64_t tenToThe8 = 100000000;
constexpr std::uint64_t tenToThe16 = tenToThe8 * tenToThe8;

constexpr char digitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

void writeTwoDigits(std::uint32_t value, char* out) {
    std::memcpy(out, digitPairs + 2 * value, 2);
}

// Eight decimal digits of value < 10^8, leading zeros included; the halves in parallel.
void writeEightDigits(std::uint32_t value, char* out) {
    const std::uint32_t high = value / 10000;
    const std::uint32_t low = value % 10000;
    writeTwoDigits(high / 100, out);
    writeTwoDigits(high % 100, out + 2);
    writeTwoDigits(low / 100, out + 4);
    writeTwoDigits(low % 100, out + 6);
}
}  // namespace

DecimalDigits cutDigits(numeric::Extended scaled, int exponent) {
    // scaled = significand × 2^-(63 + k), k from 1 to 4 for values in [1/16, 1); the addend is
    // 922 × 2^-64. So (scaled + addend) × 10^16 = (significand + 922 × 2^(k-1)) × 10^16 /
    // 2^(63 + k), formed exactly in 128 bits; the floor is the high half shifted by k - 1.
    const int k = numeric::extendedBias - scaled.biasedExponent();
    const Wide sum = Wide{scaled.significand} * tenToThe16 + (addendUnits * tenToThe16 << (k - 1));
    const std::uint64_t digits = static_cast<std::uint64_t>(sum >> 64) >> (k - 1);

    DecimalDigits result;
    result.exponent = exponent;
    writeEightDigits(static_cast<std::uint32_t>(digits / tenToThe8), result.digits);
    writeEightDigits(static_cast<std::uint32_t>(digits % tenToThe8), result.digits + 8);
    result.count = 16;
    while (result.digits[result.count - 1] == '0') --result.count;
    return result;
}

}  // namespace console

#include "numeric/scaling_steps.h"

#include <bit>
#include <cstring>

namespace numeric {

namespace {
using Wide = unsigned __int128;

constexpr std::uint16_t precisionControl = 0x1300;  // 64-bit significand, to nearest

// significand / 2^shift rounded to nearest, ties to even; shift >= 1.
std::uint64_t roundedShift(std::uint64_t significand, int shift) {
    if (shift > 64) return 0;  // below half of the last place
    const Wide value = significand;
    const Wide kept = value >> shift;
    const Wide rest = value - (kept << shift);
    const Wide half = Wide{1} << (shift - 1);
    const bool up = rest > half || (rest == half && (kept & 1) != 0);
    return static_cast<std::uint64_t>(kept) + (up ? 1 : 0);
}
}  // namespace

ArithmeticSteps::ArithmeticSteps(Arithmetic& arithmetic)
    : arithmetic_(arithmetic), callerWord_(arithmetic.controlWord()) {
    arithmetic_.setControlWord((callerWord_ & 0x00FF) | precisionControl);
}

ArithmeticSteps::~ArithmeticSteps() {
    arithmetic_.setControlWord(callerWord_);
}

Extended IntegerSteps::load(double magnitude) {
    std::uint64_t bits;
    std::memcpy(&bits, &magnitude, sizeof bits);
    const int exponent = static_cast<int>(bits >> 52);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (exponent == 0) {  // subnormal: normalised by the load
        const int shift = std::countl_zero(fraction);
        return makeExtended(false, extendedBias - 1022 - (shift - 11), fraction << shift);
    }
    return makeExtended(false, exponent - 1023 + extendedBias, (fraction << 11) | integerBit);
}

Extended IntegerSteps::multiply(Extended a, Extended b) {
    Wide product = Wide{a.significand} * b.significand;  // 2^126 <= product < 2^128
    int exponent = a.biasedExponent() + b.biasedExponent() - extendedBias;
    if ((product >> 127) != 0) {
        ++exponent;
    } else {
        product <<= 1;
    }
    std::uint64_t significand = static_cast<std::uint64_t>(product >> 64);
    const std::uint64_t rest = static_cast<std::uint64_t>(product);
    const std::uint64_t half = integerBit;
    if (rest > half || (rest == half && (significand & 1) != 0)) {
        if (++significand == 0) {
            significand = integerBit;
            ++exponent;
        }
    }
    return makeExtended(false, exponent, significand);
}

double IntegerSteps::store(Extended value) {
    // The 53 kept bits stand 11 places up in a normal double, further up in a subnormal one; a
    // carry out of the kept bits moves into the exponent field by the addition.
    const int exponent = value.biasedExponent() - extendedBias;
    const int field = exponent >= -1022 ? exponent + 1022 : 0;
    const int shift = exponent >= -1022 ? 11 : 11 + (-1022 - exponent);
    const std::uint64_t bits =
        (static_cast<std::uint64_t>(field) << 52) + roundedShift(value.significand, shift);
    double result;
    std::memcpy(&result, &bits, sizeof result);
    return result;
}

}  // namespace numeric

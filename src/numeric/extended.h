#pragma once
// The 80-bit extended value: 64-bit significand with an explicit integer bit, 15-bit biased
// exponent (bias 16383) and a sign. In memory its first ten bytes are the 8087 layout, so the
// coprocessor loads and stores it directly.

#include <cstddef>
#include <cstdint>

namespace numeric {

struct Extended {
    std::uint64_t significand = 0;
    std::uint16_t signExponent = 0;  // sign in bit 15, biased exponent in bits 0..14

    constexpr bool negative() const { return (signExponent & 0x8000) != 0; }
    constexpr int biasedExponent() const { return signExponent & 0x7FFF; }
    friend constexpr bool operator==(const Extended&, const Extended&) = default;
};
static_assert(offsetof(Extended, signExponent) == 8, "the 8087 layout puts the exponent at byte 8");

constexpr int extendedBias = 16383;
constexpr int extendedMaxExponent = 0x7FFF;  // infinities and NaNs
constexpr std::uint64_t integerBit = 0x8000000000000000u;

// Twice a significand's width, for the exact products of significands that the software
// arithmetic and the cut of the display digits form.
using uint128 = unsigned __int128;

constexpr Extended makeExtended(bool negative, int biasedExponent, std::uint64_t significand) {
    return {significand, static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biasedExponent)};
}

// The quiet NaN that an invalid operation delivers and that stands for a failed result.
constexpr Extended indefinite = makeExtended(true, extendedMaxExponent, 0xC000000000000000u);

// The operand classes of the run-time functions; the values are their table indices.
enum class ValueClass { finiteClass = 0, zeroClass = 1, invalidClass = 2, infiniteClass = 3 };

// Zeros and every denormal (biased exponent 0) are zeroClass; NaNs and encodings that are not
// numbers (a clear integer bit with a nonzero exponent) are invalidClass.
constexpr ValueClass classify(Extended value) {
    const int exponent = value.biasedExponent();
    if (exponent == 0) return ValueClass::zeroClass;
    if ((value.significand & integerBit) == 0) return ValueClass::invalidClass;
    if (exponent != extendedMaxExponent) return ValueClass::finiteClass;
    return value.significand == integerBit ? ValueClass::infiniteClass : ValueClass::invalidClass;
}

// Change sign and absolute value are exact: only the sign bit changes.
constexpr Extended negate(Extended value) {
    value.signExponent ^= 0x8000;
    return value;
}
constexpr Extended absolute(Extended value) {
    value.signExponent &= 0x7FFF;
    return value;
}

}  // namespace numeric

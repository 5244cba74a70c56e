#pragma once
// How many significant digits the display form shows, and the numbers that follow from it: the
// rounding addend of the cut, and the length of the longest form. The fixed form holds as many
// places before or after the point as the form has digits.

#include <cstddef>
#include <cstdint>

namespace console {

inline constexpr int displayDigitCount = 16;

// The digits are cut from a 64-bit significand times 10^count, formed in 128 bits: 10^count
// stays below 2^64.
static_assert(displayDigitCount >= 1 && displayDigitCount <= 19);

inline constexpr std::uint64_t tenToTheDigitCount = [] {
    std::uint64_t power = 1;
    for (int i = 0; i < displayDigitCount; ++i) power *= 10;
    return power;
}();

// Half a unit of the last digit in units of 2^-64, rounded down: the cut rounds a value just
// below one half of that unit down.
inline constexpr std::uint64_t roundingAddendUnits = (std::uint64_t{1} << 63) / tenToTheDigitCount;

// The sign position, the digits with a point, and the exponent: D, its sign and three digits
// («-1.797693134862316D+308»). A fixed form is shorter: at most the digits and a point.
inline constexpr std::size_t displayFormCapacity = 1 + displayDigitCount + 1 + 5;

// The values the display form is specified with.
static_assert(roundingAddendUnits == 922);
static_assert(displayFormCapacity == 23);

}  // namespace console

/*
 * Turns the digits of a radix number into a 32-bit pattern and decides which signed value it
 * stands for. scanRadix walks the text and builds the pattern; classify then sets the value and
 * range flags, which the scan overrides when the digits were too many.
 */
#include "console/input/radix_number.h"

#include <cstdint>

#include "console/input/line_characters.h"

namespace console {

namespace {
constexpr unsigned notADigit = 99;

// A digit at or above the radix ends the scan, so 8 stops an octal number just as notADigit does.
unsigned digitValue(unsigned char c) {
    c = foldCase(c);
    if (isDecimalDigit(c)) return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return notADigit;
}

void classify(std::uint32_t pattern, bool minus, bool suffixFollows, NumberText& number) {
    if (minus) pattern = 0u - pattern;
    const bool topBit = (pattern & 0x80000000u) != 0;
    const auto signedValue = static_cast<std::int32_t>(pattern);
    number.notInt32 = minus ? pattern != 0 && !topBit : topBit;
    number.notInt16 = number.notInt32 || signedValue < -32768 || signedValue > 32767;
    number.value = signedValue;
    // Without the suffix FFFF becomes -1; with it, 65535 stays and does not fit 16 bits.
    if (!suffixFollows && !number.notInt32 && (pattern >> 16) == 0) {
        number.value = static_cast<std::int16_t>(pattern);
        number.notInt16 = false;
    }
}
}  // namespace

const unsigned char* scanRadix(const unsigned char* p, NumberText& number) {
    unsigned radix = 8;
    const unsigned char letter = foldCase(*p);
    if (letter == 'H') radix = 16;
    if (letter == 'H' || letter == 'O') ++p;
    const bool minus = *p == '-';
    if (*p == '+' || *p == '-') ++p;

    std::uint32_t pattern = 0;
    bool anyDigit = false;
    bool tooLong = false;
    for (unsigned digit; (digit = digitValue(*p)) < radix; ++p) {
        anyDigit = true;
        // Tested before the multiplication, because the wrapped pattern would no longer show the
        // overflow.
        if (pattern > (0xFFFFFFFFu - digit) / radix) tooLong = true;
        pattern = pattern * radix + digit;
    }
    if (anyDigit) classify(pattern, minus, *p == '&', number);  // else 0, and no integer
    // Must follow classify, which sets the same flags from the wrapped pattern.
    if (tooLong) {
        number.notInt32 = number.notInt16 = true;
        number.overflow = true;
    }
    return p;
}

}  // namespace console

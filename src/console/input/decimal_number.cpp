#include "console/input/decimal_number.h"

#include <algorithm>

#include "console/input/line_characters.h"

namespace console {

namespace {
constexpr int significantDigits = 18;
constexpr int smallestPower = -346;  // every nonzero 18-digit significand underflows below it
constexpr int largestPower = 314;    // and overflows above it
constexpr int exponentSaturation = 32767;

constexpr std::uint64_t powerOfTen(int count) {
    std::uint64_t value = 1;
    while (count-- > 0) value *= 10;
    return value;
}

// The integer reading: the digits before any point, accumulated in 32 bits.
struct IntegerReading {
    std::uint32_t value = 0;
    bool digits = false;
    bool tooLarge = false;

    void add(unsigned digit) {
        digits = true;
        if (value > (0xFFFFFFFFu - digit) / 10) tooLarge = true;
        value = value * 10 + digit;
    }
};

void classifyInteger(const IntegerReading& integer, bool decimalForm, DecimalText& text) {
    const std::uint32_t limit32 = text.negative ? 0x80000000u : 0x7FFFFFFFu;
    const std::uint32_t limit16 = text.negative ? 0x8000u : 0x7FFFu;
    text.notInt32 = decimalForm || !integer.digits || integer.tooLarge || integer.value > limit32;
    text.notInt16 = text.notInt32 || integer.value > limit16;
}

// E or D, an optional sign and digits; saturates at 32767 in magnitude.
const unsigned char* scanExponent(const unsigned char* p, int& exponent) {
    p = skipInnerBlanks(p + 1);
    const bool negative = *p == '-';
    if (*p == '+' || *p == '-') p = skipInnerBlanks(p + 1);
    int value = 0;
    for (; isDecimalDigit(*p); p = skipInnerBlanks(p + 1)) {
        value = value > exponentSaturation / 10
                    ? exponentSaturation
                    : std::min(value * 10 + (*p - '0'), exponentSaturation);
    }
    exponent = negative ? -value : value;
    return p;
}
}  // namespace

const unsigned char* scanDecimal(const unsigned char* p, DecimalText& text) {
    p = skipInnerBlanks(p);
    text.negative = *p == '-';
    if (*p == '+' || *p == '-') p = skipInnerBlanks(p + 1);

    // The significand is read as 0.d1…d18 × 10^18; each digit before the point moves the
    // point one place right, each leading zero one place left.
    int scale = -significantDigits;
    int kept = 0;
    bool anyDigit = false;
    bool point = false;
    IntegerReading integer;
    for (;; p = skipInnerBlanks(p + 1)) {
        if (isDecimalDigit(*p)) {
            const unsigned digit = *p - '0';
            anyDigit = true;
            if (!point) {
                ++scale;
                integer.add(digit);
            }
            if (kept == 0 && digit == 0) {
                --scale;
            } else if (kept < significantDigits) {
                text.digits = text.digits * 10 + digit;
                ++kept;
            }
        } else if (*p == '.' && !point) {
            point = true;
        } else {
            // A second point is consumed only when no digit came before it.
            if (*p == '.' && !anyDigit) p = skipInnerBlanks(p + 1);
            break;
        }
    }

    int exponent = 0;
    const unsigned char letter = foldCase(*p);
    const bool hasLetter = letter == 'E' || letter == 'D';
    if (hasLetter) p = scanExponent(p, exponent);

    classifyInteger(integer, point || hasLetter, text);
    text.nonzero = kept > 0;
    if (text.nonzero) {
        text.digits *= powerOfTen(significantDigits - kept);
        text.power = std::clamp(exponent + scale, smallestPower, largestPower);
    }
    return p;
}

}  // namespace console

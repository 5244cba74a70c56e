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

// The integer reading of the same text (sign and digits, stopped at the first non-digit) is
// the significand as read whenever it can pass: without point and exponent letter all digits
// stand before the point, and more than 18 of them exceed 32 bits anyway.
void classifyInteger(std::uint64_t read, bool anyDigit, bool notInteger, DecimalText& text) {
    const std::uint64_t limit32 = text.negative ? 0x80000000u : 0x7FFFFFFFu;
    const std::uint64_t limit16 = text.negative ? 0x8000u : 0x7FFFu;
    text.notInt32 = notInteger || !anyDigit || read > limit32;
    text.notInt16 = text.notInt32 || read > limit16;
}
}  // namespace

const unsigned char* scanDecimal(const unsigned char* p, DecimalText& text) {
    p = skipInnerBlanks(p);
    text.negative = *p == '-';
    if (*p == '+' || *p == '-') p = skipInnerBlanks(p + 1);

    // The significand is read as 0.d1…d18 × 10^18: a digit before the point moves the point
    // one place right, a zero before the first nonzero digit one place left.
    int scale = -significantDigits;
    bool anyDigit = false;
    bool point = false;
    for (;; p = skipInnerBlanks(p + 1)) {  // the zeros before the first nonzero digit
        if (*p == '0') {
            anyDigit = true;
            scale -= point;
        } else if (*p == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    int kept = 0;
    std::uint64_t digits = 0;
    for (;; p = skipInnerBlanks(p + 1)) {
        if (isDecimalDigit(*p)) {
            anyDigit = true;
            scale += !point;
            if (kept < significantDigits) {  // further digits are cut
                digits = digits * 10 + (*p - '0');
                ++kept;
            }
        } else if (*p == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    // A second point is consumed only when no digit came before it.
    if (*p == '.' && !anyDigit) p = skipInnerBlanks(p + 1);

    int exponent = 0;
    const unsigned char letter = foldCase(*p);
    const bool hasLetter = letter == 'E' || letter == 'D';
    if (hasLetter) p = scanExponent(p, exponent);

    classifyInteger(digits, anyDigit, point || hasLetter, text);
    text.nonzero = kept > 0;
    if (text.nonzero) {
        text.digits = digits * powerOfTen(significantDigits - kept);
        text.power = std::clamp(exponent + scale, smallestPower, largestPower);
    }
    return p;
}

}  // namespace console

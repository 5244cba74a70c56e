#include "console/input/decimal_number.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "console/input/line_characters.h"
#include "numeric/extended.h"
#include "numeric/powers_of_ten.h"
#include "numeric/scaling_steps.h"

namespace console {

namespace {
constexpr int significantDigits = 18;
constexpr int smallestPower = -346;  // every nonzero 18-digit significand underflows below it
constexpr int largestPower = 314;    // and overflows above it
constexpr int exponentSaturation = 32767;

// 2^1024 - 2^970: the largest double plus half a unit in its last place.
constexpr numeric::Extended overflowBound =
    numeric::makeExtended(false, 0x43FE, 0xFFFFFFFFFFFFFC00);

// Past an optional sign and the blanks after it.
const unsigned char* skipSign(const unsigned char* p) {
    if (*p == '+' || *p == '-') ++p;
    return skipInnerBlanks(p);
}

// E or D, an optional sign and digits; saturates at 32767 in magnitude.
const unsigned char* scanExponent(const unsigned char* p, int& exponent) {
    p = skipInnerBlanks(p + 1);
    const bool negative = *p == '-';
    p = skipSign(p);
    int value = 0;
    for (; isDecimalDigit(*p); p = skipInnerBlanks(p + 1)) {
        value = value > exponentSaturation / 10
                    ? exponentSaturation
                    : std::min(value * 10 + (*p - '0'), exponentSaturation);
    }
    exponent = negative ? -value : value;
    return p;
}

// The first 18 significant digits as read, and the scale count: the power of ten that takes
// the 18-digit integer they make (padded with zeros) to the value.
struct Significand {
    std::uint64_t digits = 0;
    int kept = 0;
    int scale = -significantDigits;
};

// Digits and inner blanks up to anything else; a digit before the point moves the point one
// place right. Further digits than 18 are cut.
const unsigned char* readDigits(const unsigned char* p, bool beforePoint, Significand& significand,
                                bool& anyDigit) {
    for (;; ++p) {
        if (const unsigned digit = *p - '0'; digit < 10) {
            anyDigit = true;
            significand.scale += beforePoint;
            if (significand.kept < significantDigits) {
                significand.digits = significand.digits * 10 + digit;
                ++significand.kept;
            }
        } else if (!isInnerBlank(*p)) {
            return p;
        }
    }
}

// The integer reading: sign and digits up to the first non-digit.
void classifyInteger(const DecimalText& text, NumberText& result) {
    const std::uint64_t limit32 = text.negative ? 0x80000000u : 0x7FFFFFFFu;
    const std::uint64_t limit16 = text.negative ? 0x8000u : 0x7FFFu;
    result.notInt32 = !text.integerForm || text.integer > limit32;
    result.notInt16 = result.notInt32 || text.integer > limit16;
}

}  // namespace

const unsigned char* scanDecimal(const unsigned char* p, DecimalText& text) {
    p = skipInnerBlanks(p);
    text.negative = *p == '-';
    p = skipSign(p);

    // A zero before the first nonzero digit moves the point one place left (before the point
    // it also moved it right: no change).
    Significand significand;
    bool anyDigit = false;
    bool point = false;
    for (;; p = skipInnerBlanks(p + 1)) {
        if (*p == '0') {
            anyDigit = true;
            significand.scale -= point;
        } else if (*p == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!point) {
        p = readDigits(p, true, significand, anyDigit);
        point = *p == '.';
        if (point) ++p;
    }
    p = readDigits(p, false, significand, anyDigit);
    // A second point is consumed only when no digit came before it.
    if (*p == '.' && !anyDigit) p = skipInnerBlanks(p + 1);

    int exponent = 0;
    const unsigned char letter = foldCase(*p);
    const bool hasLetter = letter == 'E' || letter == 'D';
    if (hasLetter) p = scanExponent(p, exponent);

    text.integerForm = anyDigit && !point && !hasLetter;
    text.integer = significand.digits;
    text.nonzero = significand.kept > 0;
    if (text.nonzero) {
        text.digits = significand.digits;  // padded with zeros to 18 digits
        for (int kept = significand.kept; kept < significantDigits; ++kept) text.digits *= 10;
        text.power = std::clamp(exponent + significand.scale, smallestPower, largestPower);
    }
    return p;
}

NumberText decimalValue(numeric::Arithmetic& arithmetic, const DecimalText& text) {
    NumberText result;
    classifyInteger(text, result);
    if (!text.nonzero) return result;  // +0 whatever the sign
    const int shift = std::countl_zero(text.digits);
    const numeric::Extended exact =
        numeric::makeExtended(false, numeric::extendedBias + 63 - shift, text.digits << shift);
    numeric::ScalingSteps steps(arithmetic);
    const numeric::Extended scaled = numeric::scaleByPowerOfTen(steps, exact, text.power);
    if (steps.atLeast(scaled, overflowBound)) {
        result.overflow = true;
        result.value = std::numeric_limits<double>::infinity();
    } else {
        result.value = steps.store(scaled);
    }
    if (text.negative) result.value = -result.value;  // an underflowed zero keeps the sign
    return result;
}

}  // namespace console

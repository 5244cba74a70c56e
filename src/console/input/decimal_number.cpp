#include "console/input/decimal_number.h"

#include <algorithm>
#include <array>

#include "console/input/line_characters.h"

namespace console {

namespace {
constexpr int significantDigits = 18;
constexpr int smallestPower = -346;  // every nonzero 18-digit significand underflows below it
constexpr int largestPower = 314;    // and overflows above it
constexpr int exponentSaturation = 32767;

// 10^0 to 10^17, the factors that pad a significand to 18 digits.
constexpr auto paddingFactors = [] {
    std::array<std::uint64_t, significantDigits> factors{};
    std::uint64_t factor = 1;
    for (std::uint64_t& entry : factors) {
        entry = factor;
        factor *= 10;
    }
    return factors;
}();

// Past an optional sign and the blanks after it. Without a branch on the sign: half the
// numbers of a mixed set have one.
const unsigned char* skipSign(const unsigned char* p) {
    return skipInnerBlanks(p + (*p == '+' || *p == '-'));
}

// E or D, an optional sign and digits; saturates at 32767 in magnitude.
const unsigned char* scanExponent(const unsigned char* p, int& exponent) {
    p = skipInnerBlanks(p + 1);
    const bool negative = *p == '-';
    p = skipSign(p);
    int value = 0;
    // Up to three digits side by side are taken without a branch on how many there are: an
    // exponent has one to three, as good as at random. A byte is read only after a digit.
    if (const unsigned first = *p - '0'; first < 10) {
        const unsigned second = p[1] - '0';
        const unsigned two = second < 10;
        const unsigned third = p[1 + two] - '0';
        const unsigned three = two & (third < 10);
        // The count picks the value by masks: a conditional here becomes a branch.
        const unsigned twoMask = 0 - two, threeMask = 0 - three;
        const unsigned upToTwo = (first & ~twoMask) | ((first * 10 + second) & twoMask);
        value = static_cast<int>((upToTwo & ~threeMask) | ((upToTwo * 10 + third) & threeMask));
        p = skipInnerBlanks(p + 1 + two + three);
    }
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

// Four digits from p on, while all four are kept: one dependent multiplication for the four
// instead of one for each. Each byte is read only once the one before it is a digit.
template <bool beforePoint>
const unsigned char* readFours(const unsigned char* p, Significand& significand) {
    while (significand.kept <= significantDigits - 4) {
        unsigned four = 0;
        for (int i = 0; i < 4; ++i) {
            const unsigned digit = p[i] - '0';
            if (digit >= 10) return p;
            four = four * 10 + digit;
        }
        significand.digits = significand.digits * 10000 + four;
        significand.kept += 4;
        significand.scale += 4 * beforePoint;
        p += 4;
    }
    return p;
}

// Digits and inner blanks up to anything else; a digit before the point moves the point one
// place right. Further digits than 18 are cut.
template <bool beforePoint>
const unsigned char* readDigits(const unsigned char* p, Significand& significand, bool& anyDigit) {
    for (;; ++p) {
        const unsigned char* const before = p;
        p = readFours<beforePoint>(p, significand);
        anyDigit |= p != before;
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
        p = readDigits<true>(p, significand, anyDigit);
        point = *p == '.';
        if (point) ++p;
    }
    p = readDigits<false>(p, significand, anyDigit);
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
        text.digits = significand.digits * paddingFactors[significantDigits - significand.kept];
        text.power = std::clamp(exponent + significand.scale, smallestPower, largestPower);
    }
    return p;
}

}  // namespace console

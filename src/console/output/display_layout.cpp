/*
 * Turns a digit string and a decimal exponent into characters, written straight into the caller's
 * buffer with no terminating 0. The sign goes first, then one of two writers fills in the number
 * and hands back its end, which gives the length.
 */
#include "console/output/display_layout.h"

#include <cstdlib>
#include <cstring>

#include "console/output/display_digit_count.h"

namespace console {

namespace {

char* writeFixed(const char* digits, int count, int exponent, char* out) {
    if (exponent >= count) {  // a whole number: no point
        std::memcpy(out, digits, count);
        std::memset(out + count, '0', exponent - count);
        return out + exponent;
    }
    if (exponent > 0) {
        std::memcpy(out, digits, exponent);
        out[exponent] = '.';
        std::memcpy(out + exponent + 1, digits + exponent, count - exponent);
        return out + count + 1;
    }
    *out++ = '.';  // no 0 before the point
    // The exponent is zero or negative here, so out - exponent moves forward past the zeros:
    // digits 25 with exponent -2 give .0025.
    std::memset(out, '0', -exponent);
    std::memcpy(out - exponent, digits, count);
    return out - exponent + count;
}

// d1[.d2…dn]D±XX, the exponent with two digits, or three from 100 on.
char* writeExponent(const char* digits, int count, int exponent, char* out) {
    *out++ = digits[0];
    if (count > 1) {
        *out++ = '.';
        std::memcpy(out, digits + 1, count - 1);
        out += count - 1;
    }
    const int shown = exponent - 1;
    *out++ = 'D';
    *out++ = shown >= 0 ? '+' : '-';
    const int magnitude = std::abs(shown);
    if (magnitude >= 100) *out++ = static_cast<char>('0' + magnitude / 100);
    *out++ = static_cast<char>('0' + magnitude / 10 % 10);
    *out++ = static_cast<char>('0' + magnitude % 10);
    return out;
}
}  // namespace

std::size_t layOutDisplayForm(char sign, const char* digits, int count, int exponent, char* out) {
    out[0] = sign;
    // count - exponent is the number of places after the point: a single digit 5 with exponent -15
    // needs 16 and stays fixed, while exponent -16 gives 5D-17.
    const bool fixed = exponent <= displayDigitCount && exponent - count >= -displayDigitCount;
    char* end = fixed ? writeFixed(digits, count, exponent, out + 1)
                      : writeExponent(digits, count, exponent, out + 1);
    return static_cast<std::size_t>(end - out);
}

}  // namespace console

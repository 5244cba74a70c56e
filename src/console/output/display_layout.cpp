#include "console/output/display_layout.h"

#include <cstdlib>
#include <cstring>

namespace console {

namespace {
constexpr int mostPlaces = 16;
constexpr int mostDigits = 16;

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
    std::memset(out, '0', -exponent);
    std::memcpy(out - exponent, digits, count);
    return out - exponent + count;
}

// d1[.d2…dn]D±XX with at least two exponent digits. The 16 digits are copied whole, the
// fixed-size copy being the cheap one; the exponent then overwrites what lies past dn.
char* writeExponent(const char* digits, int count, int exponent, char* out) {
    out[0] = digits[0];
    out[1] = '.';
    std::memcpy(out + 2, digits + 1, mostDigits - 1);
    out += count > 1 ? count + 1 : 1;
    const int shown = exponent - 1;
    *out++ = 'D';
    *out++ = shown >= 0 ? '+' : '-';
    // Three digits written, the hundreds then overwritten when they are 0: no branch.
    const int magnitude = std::abs(shown);
    const int hundreds = magnitude >= 100;
    out[0] = static_cast<char>('0' + magnitude / 100);
    out[hundreds] = static_cast<char>('0' + magnitude / 10 % 10);
    out[hundreds + 1] = static_cast<char>('0' + magnitude % 10);
    return out + hundreds + 2;
}
}  // namespace

std::size_t layOutDisplayForm(char sign, const char* digits, int count, int exponent, char* out) {
    out[0] = sign;
    const bool fixed = exponent <= mostPlaces && exponent - count >= -mostPlaces;
    char* end = fixed ? writeFixed(digits, count, exponent, out + 1)
                      : writeExponent(digits, count, exponent, out + 1);
    return static_cast<std::size_t>(end - out);
}

}  // namespace console

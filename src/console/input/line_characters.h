#pragma once
// The character classes of the number texts in the line buffer.

namespace console {

// Letters a to z are folded wherever a number text examines a character.
constexpr unsigned char foldCase(unsigned char c) {
    return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}

// Skipped before a number and before its terminator.
constexpr bool isOuterBlank(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

// Skipped wherever they stand inside a decimal number.
constexpr bool isInnerBlank(unsigned char c) {
    return isOuterBlank(c) || c == '\r';
}

constexpr bool isDecimalDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}

inline const unsigned char* skipOuterBlanks(const unsigned char* p) {
    while (isOuterBlank(*p)) ++p;
    return p;
}

inline const unsigned char* skipInnerBlanks(const unsigned char* p) {
    while (isInnerBlank(*p)) ++p;
    return p;
}

}  // namespace console

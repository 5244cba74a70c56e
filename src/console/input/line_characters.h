#pragma once
// The character classes of the number texts in the line buffer, looked up in one table.

#include <array>
#include <cstdint>

namespace console {

namespace line_characters_detail {
enum : std::uint8_t { outerBlank = 1, innerBlank = 2, decimalDigit = 4 };

constexpr std::array<std::uint8_t, 256> classes = [] {
    std::array<std::uint8_t, 256> table{};
    for (unsigned char c : {' ', '\t', '\n'}) table[c] = outerBlank | innerBlank;
    table['\r'] = innerBlank;
    for (int c = '0'; c <= '9'; ++c) table[c] = decimalDigit;
    return table;
}();
}  // namespace line_characters_detail

// Letters a to z are folded wherever a number text examines a character.
constexpr unsigned char foldCase(unsigned char c) {
    return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}

// Skipped before a number and before its terminator: blank, tab, line feed.
constexpr bool isOuterBlank(unsigned char c) {
    return line_characters_detail::classes[c] & line_characters_detail::outerBlank;
}

// Skipped wherever they stand inside a decimal number: the outer blanks and carriage return.
constexpr bool isInnerBlank(unsigned char c) {
    return line_characters_detail::classes[c] & line_characters_detail::innerBlank;
}

constexpr bool isDecimalDigit(unsigned char c) {
    return line_characters_detail::classes[c] & line_characters_detail::decimalDigit;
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

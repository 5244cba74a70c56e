#pragma once
// The radix form after "&": "H" hexadecimal, "O" or nothing octal, an optional sign and the
// digits as a 32-bit pattern, with no blanks anywhere. A pattern that fits 16 bits is read as
// a 16-bit integer unless the "&" suffix follows.
//
// Digits that need more than 32 bits are all consumed and the number overflows (error 6 after
// the suffix rules), rather than giving a partial pattern that would pass as a valid number.

#include "console/input/number_text.h"

namespace console {

// p: the character after "&"; number as default-constructed. Returns the position after the
// digits.
const unsigned char* scanRadix(const unsigned char* p, NumberText& number);

}  // namespace console

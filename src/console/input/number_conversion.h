#pragma once
// The number conversion of one double item of the typed line: a decimal number or a
// radix-prefixed integer, an optional type suffix, and the terminator after it. A number too
// large for a double raises error 6 "Overflow"; a "%" or "&" suffix on a value that is not a
// 16-bit or 32-bit integer raises error 13 "Type mismatch". Any other text converts to 0.

#include <cstddef>

#include "numeric/arithmetic.h"

namespace console {

struct ConvertedNumber {
    double value = 0;
    bool notInt32 = true;  // not an integer in the 32-bit range written without point or exponent
    bool notInt16 = true;  // notInt32, or outside the 16-bit range
    char terminator = 0;   // folded to upper case; 0 at the end of the line
    std::size_t end = 0;   // after the terminator; at the line's 0 byte when that is the terminator
};

// line: the line buffer, its characters ended by a 0 byte; start indexes it. A decimal number
// is scaled on the arithmetic under the precision word; the caller's word is restored.
ConvertedNumber convertNumber(numeric::Arithmetic& arithmetic, const char* line, std::size_t start);

}  // namespace console

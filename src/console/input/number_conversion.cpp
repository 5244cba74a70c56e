// One item in three steps: read the number (decimal, or radix after "&"); apply the type
// suffix, then report an overflow; take the terminator after the blanks.
#include "console/input/number_conversion.h"

#include "console/input/decimal_number.h"
#include "console/input/line_characters.h"
#include "console/input/radix_number.h"
#include "errors/run_time_error.h"

namespace console {

namespace {
// The suffix is the very next character: a decimal number has taken the blanks after it, a
// radix number has not.
const unsigned char* applySuffix(const unsigned char* p, const NumberText& number) {
    switch (*p) {
        case '#':
        case '!':
            return p + 1;
        case '%':
            if (number.notInt16) errors::raiseError(errors::typeMismatch);
            return p + 1;
        case '&':
            if (number.notInt32) errors::raiseError(errors::typeMismatch);
            return p + 1;
        default:
            return p;
    }
}
}  // namespace

ConvertedNumber convertNumber(numeric::Arithmetic& arithmetic, const char* line,
                              std::size_t start) {
    const auto* begin = reinterpret_cast<const unsigned char*>(line);
    const unsigned char* p = skipOuterBlanks(begin + start);
    NumberText number;
    if (*p == '&') {
        p = scanRadix(p + 1, number);
    } else {
        DecimalText text;
        p = scanDecimal(p, text);
        number = decimalValue(arithmetic, text);
    }
    p = applySuffix(p, number);
    if (number.overflow) errors::raiseError(errors::overflow);

    p = skipOuterBlanks(p);
    ConvertedNumber result{.value = number.value,
                           .notInt32 = number.notInt32,
                           .notInt16 = number.notInt16,
                           .terminator = static_cast<char>(foldCase(*p))};
    if (*p != 0) ++p;  // the line's 0 byte is never passed
    result.end = static_cast<std::size_t>(p - begin);
    return result;
}

}  // namespace console

// TEMPORARY stand-in for the number conversion, through the C library, until the real one is
// merged: blanks inside the number skipped, the "%" and "&" suffixes checked, the terminator
// found after the blanks that follow.
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "console/input/number_conversion.h"
#include "runtime/run_time_error.h"

namespace console {

namespace {

bool numberCharacter(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '+' || c == '-' ||
           c == 'e' || c == 'E' || c == 'd' || c == 'D';
}

std::size_t skipBlanks(const char* line, std::size_t at) {
    while (line[at] == ' ') ++at;
    return at;
}

}  // namespace

ConvertedNumber convertNumber(numeric::Arithmetic&, const char* line, std::size_t start) {
    std::string text;
    std::size_t at = skipBlanks(line, start);
    for (; line[at] != 0 && (numberCharacter(line[at]) || line[at] == ' '); ++at) {
        if (line[at] == 'd' || line[at] == 'D') {
            text += 'e';
        } else if (line[at] != ' ') {
            text += line[at];
        }
    }
    ConvertedNumber number;
    number.value = text.empty() ? 0.0 : std::strtod(text.c_str(), nullptr);
    if (std::isinf(number.value)) runtime::raiseError(runtime::overflow);
    const bool integer =
        text.find_first_of(".eE") == std::string::npos && std::fabs(number.value) <= 2147483647.0;
    number.notInt32 = !integer;
    number.notInt16 = !integer || std::fabs(number.value) > 32767.0;
    if (line[at] == '%' || line[at] == '&') {
        if (line[at] == '%' ? number.notInt16 : number.notInt32) {
            runtime::raiseError(runtime::typeMismatch);
        }
        at = skipBlanks(line, at + 1);
    }
    number.terminator = static_cast<char>(std::toupper(static_cast<unsigned char>(line[at])));
    number.end = line[at] == 0 ? at : at + 1;
    return number;
}

}  // namespace console

// The display form in three steps: scale the magnitude into [0.1, 1) with the powers of ten,
// each product rounded to 64 bits; cut the digits with a rounding addend just below one half;
// lay the digits out in fixed or exponent form.
#include "console/output/display_form.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "console/output/display_digits.h"
#include "console/output/display_layout.h"

namespace console {

namespace {
constexpr std::uint64_t exponentField = 0x7FF0000000000000;
constexpr std::uint64_t fractionField = 0x000FFFFFFFFFFFFF;
// The bits of the double NaN that an invalid operation delivers.
constexpr std::uint64_t indefiniteDoubleBits = 0xFFF8000000000000;

// Never shown by this system: a stored value is finite.
std::size_t layOutNotFinite(std::uint64_t bits, char sign, char* out) {
    const char* text = (bits & fractionField) == 0    ? "1#INF"
                       : bits == indefiniteDoubleBits ? "1#IND"
                                                      : "1#NAN";
    return layOutDisplayForm(sign, text, 5, 1, out);
}
}  // namespace

std::size_t displayForm(numeric::Arithmetic& arithmetic, double value, char* out) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    if ((bits << 1) == 0) return layOutDisplayForm(' ', "0", 1, 1, out);  // -0 too
    const char sign = (bits >> 63) != 0 ? '-' : ' ';
    if ((bits & exponentField) == exponentField) return layOutNotFinite(bits, sign, out);
    const DecimalDigits digits = displayDigits(arithmetic, std::fabs(value));
    return layOutDisplayForm(sign, digits.digits, digits.count, digits.exponent, out);
}

std::string displayForm(numeric::Arithmetic& arithmetic, double value) {
    char text[displayFormCapacity];
    return std::string(text, displayForm(arithmetic, value, text));
}

}  // namespace console

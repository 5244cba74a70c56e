// Temporary stand-in for the display form: 16 significant digits through the C library, laid
// out in the fixed or the exponent form (no "0" before the point, the letter D).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/output/display_form.h"

namespace console {

std::string displayForm(numeric::Arithmetic&, double value) {
    std::string text(value < 0 ? "-" : " ");
    if (value == 0) return text + "0";
    char formatted[32];
    std::snprintf(formatted, sizeof formatted, "%.15e", value < 0 ? -value : value);
    std::string digits(formatted, 1);
    digits.append(formatted + 2, 15);
    digits.erase(digits.find_last_not_of('0') + 1);
    const int n = static_cast<int>(digits.size());
    const int e = std::atoi(formatted + 18) + 1;  // value = 0.digits x 10^e
    if (e <= 16 && e - n >= -16) {
        if (e >= n) return text.append(digits).append(static_cast<std::size_t>(e - n), '0');
        if (e > 0) {
            return text.append(digits, 0, static_cast<std::size_t>(e))
                .append(1, '.')
                .append(digits, static_cast<std::size_t>(e));
        }
        return text.append(1, '.').append(static_cast<std::size_t>(-e), '0').append(digits);
    }
    text.append(digits, 0, 1);
    if (n > 1) text.append(1, '.').append(digits, 1);
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "D%c%02d", e - 1 >= 0 ? '+' : '-', std::abs(e - 1));
    return text.append(exponent);
}

}  // namespace console

// Temporary stand-in for the display form: 16 significant digits through the C library.
#include <cstdio>

#include "console/output/display_form.h"

namespace console {

std::string displayForm(numeric::Arithmetic&, double value) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.16G", value < 0 ? -value : value);
    return std::string(value < 0 ? "-" : " ") + digits;
}

}  // namespace console

#pragma once
// The four print operations of the program flow: write a text or a number, then stay on the
// line or end it. A number is written in its display form followed by one blank.

#include <string_view>

#include "console/output/console.h"
#include "numeric/arithmetic.h"

namespace console {

enum class Separator { stayOnLine, endLine };

void writeText(Console& console, std::string_view text, Separator separator);
// The display form is computed on the arithmetic given.
void writeNumber(Console& console, numeric::Arithmetic& arithmetic, double value,
                 Separator separator);

}  // namespace console

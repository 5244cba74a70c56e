#pragma once
// Internal to the software arithmetic: the sum behind both add and subtract.

#include <cstdint>

#include "numeric/extended.h"

namespace numeric::soft {

// a + b, or a - b when `subtract` is set; NaN operands are returned as they are, unchanged in
// sign. The flags raised are added to `flags`.
Extended addSigned(Extended a, Extended b, bool subtract, std::uint16_t& flags);

}  // namespace numeric::soft

/*
 * Adds through the signed sum shared with subtraction, its subtract argument being false.
 */
#include "numeric/soft/add_signed.h"
#include "numeric/soft/soft_arithmetic.h"

namespace numeric {

Extended SoftArithmetic::add(Extended a, Extended b) {
    return signalled(soft::addSigned, a, b, false);
}

}  // namespace numeric

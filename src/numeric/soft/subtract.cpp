/*
 * Computes a - b through addSigned and signals the exceptions raised before returning.
 */
#include "numeric/soft/add_signed.h"
#include "numeric/soft/soft_arithmetic.h"

namespace numeric {

Extended SoftArithmetic::subtract(Extended a, Extended b) {
    return signalled(soft::addSigned, a, b, true);
}

}  // namespace numeric

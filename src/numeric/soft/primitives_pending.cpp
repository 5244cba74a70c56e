// Temporary: the software primitives are being written; each stand-in ends the program.
#include <cstdlib>

#include "numeric/soft/soft_arithmetic.h"

namespace numeric {

Extended SoftArithmetic::yLog2X(Extended, Extended) {
    std::abort();
}
Extended SoftArithmetic::exp2Minus1(Extended) {
    std::abort();
}
Extended SoftArithmetic::arctanQuotient(Extended, Extended) {
    std::abort();
}

}  // namespace numeric

// Temporary: scaling and rounding to an integer are being written with the basic operations;
// each stand-in ends the program.
#include <cstdlib>

#include "numeric/soft/soft_arithmetic.h"

namespace numeric {

Extended SoftArithmetic::scale(Extended, Extended) {
    std::abort();
}
Extended SoftArithmetic::roundToInteger(Extended) {
    std::abort();
}

}  // namespace numeric

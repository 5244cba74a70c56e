// Temporary: the software basic operations are being written; each stand-in ends the program.
#include <cstdlib>

#include "numeric/soft/soft_arithmetic.h"

namespace numeric {

Extended SoftArithmetic::load(double) {
    std::abort();
}
Extended SoftArithmetic::add(Extended, Extended) {
    std::abort();
}
Extended SoftArithmetic::subtract(Extended, Extended) {
    std::abort();
}
Extended SoftArithmetic::multiply(Extended, Extended) {
    std::abort();
}
Extended SoftArithmetic::divide(Extended, Extended) {
    std::abort();
}
Comparison SoftArithmetic::compareExtended(Extended, Extended) {
    std::abort();
}
double SoftArithmetic::store(Extended) {
    std::abort();
}

}  // namespace numeric

#include "numeric/soft/add_signed.h"
#include "numeric/soft/soft_arithmetic.h"

namespace numeric {

Extended SoftArithmetic::add(Extended a, Extended b) {
    std::uint16_t flags = 0;
    const Extended sum = soft::addSigned(a, b, false, flags);
    signal(flags);
    return sum;
}

}  // namespace numeric

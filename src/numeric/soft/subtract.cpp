#include "numeric/soft/add_signed.h"
#include "numeric/soft/soft_arithmetic.h"

namespace numeric {

Extended SoftArithmetic::subtract(Extended a, Extended b) {
    std::uint16_t flags = 0;
    const Extended difference = soft::addSigned(a, b, true, flags);
    signal(flags);
    return difference;
}

}  // namespace numeric

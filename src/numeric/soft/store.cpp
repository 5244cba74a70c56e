#include <bit>

#include "numeric/soft/operand_kind.h"
#include "numeric/soft/soft_arithmetic.h"
#include "numeric/soft/unpacked.h"

namespace numeric::soft {

namespace {

constexpr int doubleBias = 1023;
constexpr std::uint64_t doubleSign = std::uint64_t{1} << 63;
constexpr std::uint64_t doubleInfinity = std::uint64_t{0x7FF} << 52;
constexpr std::uint64_t doubleQuietBit = std::uint64_t{1} << 51;

double withSign(bool negative, std::uint64_t magnitude) {
    return std::bit_cast<double>((negative ? doubleSign : 0) | magnitude);
}

// A NaN keeps its sign and the top 51 bits of its payload, cut off, not rounded.
double nanOf(Extended nan) {
    const std::uint64_t payload = (nan.significand & ~integerBit) >> 11;
    return withSign(nan.negative(), doubleInfinity | doubleQuietBit | payload);
}

double doubleOf(Extended value, std::uint16_t& flags) {
    const OperandKind kind = kindOf(value);
    if (isNumber(kind)) {
        // An extended denormal is only very small here: no denormal-operand flag.
        const Unpacked x = unpack(value);
        return roundToDouble(x.negative, x.exponent - extendedBias + doubleBias,
                             uint128{x.significand} << 64, flags);
    }

    // Special cases: NaNs and unsupported encodings, infinities, zeros.
    if (isNaNOrUnsupported(kind)) return nanOf(propagateNaN(value, flags));
    if (kind == OperandKind::infinity) return withSign(value.negative(), doubleInfinity);
    return withSign(value.negative(), 0);
}

}  // namespace

}  // namespace numeric::soft

namespace numeric {

double SoftArithmetic::store(Extended value) {
    return signalled(soft::doubleOf, value);
}

}  // namespace numeric

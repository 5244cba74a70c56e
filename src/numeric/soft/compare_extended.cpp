#include <climits>
#include <compare>

#include "numeric/soft/operand_kind.h"
#include "numeric/soft/soft_arithmetic.h"
#include "numeric/soft/unpacked.h"

namespace numeric::soft {

namespace {

// The size of a value that is not a NaN, ordered as (exponent, significand) once a denormal
// is normalized: zeros below every number, infinities above.
struct Magnitude {
    int exponent;
    std::uint64_t significand;
    friend constexpr auto operator<=>(const Magnitude&, const Magnitude&) = default;
};

Magnitude magnitudeOf(Extended value, OperandKind kind) {
    if (kind == OperandKind::zero) return {INT_MIN, 0};
    if (kind == OperandKind::infinity) return {INT_MAX, 0};
    const Unpacked unpacked = unpack(value);
    return {unpacked.exponent, unpacked.significand};
}

Comparison ordered(Extended a, OperandKind kindA, Extended b, OperandKind kindB) {
    const Magnitude x = magnitudeOf(a, kindA), y = magnitudeOf(b, kindB);
    if (x.exponent == INT_MIN && y.exponent == INT_MIN) return Comparison::equal;  // -0 == +0
    if (a.negative() != b.negative()) return a.negative() ? Comparison::less : Comparison::greater;
    if (x == y) return Comparison::equal;
    return (x < y) != a.negative() ? Comparison::less : Comparison::greater;
}

Comparison comparison(Extended a, Extended b, std::uint16_t& flags) {
    const OperandKind kindA = kindOf(a), kindB = kindOf(b);
    if (!isNaNOrUnsupported(kindA) && !isNaNOrUnsupported(kindB)) {
        flags |= denormalFlag(kindA, kindB);
        return ordered(a, kindA, b, kindB);
    }

    // Any NaN, quiet or signaling, and any unsupported encoding is invalid; the unordered
    // outcome reads as equal, as the x87 unit's condition codes do.
    flags |= invalidOperation;
    return Comparison::equal;
}

}  // namespace

}  // namespace numeric::soft

namespace numeric {

Comparison SoftArithmetic::compareExtended(Extended a, Extended b) {
    return signalled(soft::comparison, a, b);
}

}  // namespace numeric

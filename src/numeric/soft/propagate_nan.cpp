/*
 * Chooses the result when at least one operand is a NaN or unsupported, a condition the caller
 * must ensure: two plain numbers would give back the first with its quiet bit set.
 */
#include "numeric/soft/operand_kind.h"

namespace numeric::soft {

namespace {

Extended quieted(Extended value) {
    value.significand |= quietBit;
    return value;
}

// Of two NaNs of the same kind: the larger significand, the positive one when they are equal.
Extended larger(Extended a, Extended b) {
    if (a.significand != b.significand) return a.significand > b.significand ? a : b;
    return a.negative() ? b : a;
}

}  // namespace

Extended propagateNaN(Extended a, Extended b, std::uint16_t& flags) {
    const OperandKind kindA = kindOf(a), kindB = kindOf(b);
    if (kindA == OperandKind::unsupported || kindB == OperandKind::unsupported) {
        flags |= invalidOperation;
        return indefinite;
    }
    if (kindA == OperandKind::signalingNaN || kindB == OperandKind::signalingNaN) {
        flags |= invalidOperation;
    }
    if (!isNaNOrUnsupported(kindB)) return quieted(a);
    if (!isNaNOrUnsupported(kindA)) return quieted(b);
    // Only a quiet and a signaling NaN can differ in kind here, so the one returned is already
    // quiet.
    if (kindA != kindB) return kindA == OperandKind::quietNaN ? a : b;
    return quieted(larger(a, b));
}

Extended propagateNaN(Extended value, std::uint16_t& flags) {
    // Given twice, the value ties with itself and comes back quieted, or as the indefinite when
    // unsupported.
    return propagateNaN(value, value, flags);
}

}  // namespace numeric::soft

#pragma once
// The mechanism shared by the run-time functions. A function is a record whose special-case
// table has one entry per combination of operand classes; a call runs the entry of its operands
// inside a precision frame with the function's masks added, which gives the caller its word
// back however the entry ends; then it clears the flags and raises the run-time error of a
// failure that the caller's word reports.

#include <array>
#include <cstddef>
#include <cstdint>

#include "numeric/arithmetic.h"
#include "numeric/functions/function_constants.h"
#include "numeric/functions/functions.h"
#include "numeric/precision_frame.h"

namespace numeric::functions {

// What a table entry, or the main algorithm behind one, hands back to the frame.
struct Outcome {
    Extended value;
    MathFailure failure = MathFailure::none;
};

constexpr std::size_t classCount = 4;

constexpr std::size_t tableSize(std::size_t argumentCount) {
    return argumentCount == 0 ? 1 : classCount * tableSize(argumentCount - 1);
}

template <typename... Operands>
struct FunctionRecord {
    using Entry = Outcome (*)(Arithmetic&, Operands...);
    static constexpr std::size_t argumentCount = sizeof...(Operands);

    // Indexed by the class numbers of the operands, the first operand's being the most
    // significant digit: for pow(base, exponent), exponent class + 4 × base class.
    std::array<Entry, tableSize(argumentCount)> table;
};

// The entry of an operand outside the function's domain, such as a NaN.
template <typename... Operands>
Outcome outsideDomain(Arithmetic&, Operands...) {
    return {indefinite, MathFailure::domainFailure};
}

// The masks a function adds to the caller's for its steps, so that the main algorithms may pass
// through huge or tiny intermediates: overflow, underflow and precision.
inline constexpr std::uint16_t functionMasks =
    overflowException | underflowException | precisionException;

// What a call that has given the caller its word back hands on: it clears the flags, then
// raises the error of a failure that the caller's word reports, or returns the value.
Extended callResult(Arithmetic& arithmetic, const Outcome& outcome);

template <typename... Operands>
Extended callFunction(Arithmetic& arithmetic, const FunctionRecord<Operands...>& record,
                      Operands... operands) {
    std::size_t index = 0;
    ((index = index * classCount + static_cast<std::size_t>(classify(operands))), ...);
    const Outcome outcome = [&] {
        const PrecisionFrame frame(arithmetic, functionMasks);
        return record.table[index](arithmetic, operands...);
    }();
    return callResult(arithmetic, outcome);
}

}  // namespace numeric::functions

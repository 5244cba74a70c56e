#pragma once
// The mechanism shared by the run-time functions. A function is a record whose special-case
// table has one entry per combination of operand classes; a call runs the entry of its operands
// inside a frame that installs the function's own control word and, on the way out, either
// raises the run-time error of a failure or clears the flags and gives the caller its word back.

#include <array>
#include <cstddef>
#include <cstdint>

#include "numeric/arithmetic.h"
#include "numeric/functions/function_constants.h"
#include "numeric/functions/functions.h"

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

class FunctionFrame {
  public:
    // Saves the caller's word and installs the function's own: 64-bit precision, rounding to
    // nearest, affine infinity, and overflow, underflow and precision masked, so that the
    // main algorithms may pass through huge or tiny intermediates; the other masks stay the
    // caller's.
    explicit FunctionFrame(Arithmetic& arithmetic);

    // Clears the flags and restores the caller's word; then raises the error of a failure
    // that the caller's word reports, or returns the value.
    Extended finish(const Outcome& outcome);

  private:
    Arithmetic& arithmetic_;
    std::uint16_t callerWord_;
};

template <typename... Operands>
Extended callFunction(Arithmetic& arithmetic, const FunctionRecord<Operands...>& record,
                      Operands... operands) {
    FunctionFrame frame(arithmetic);
    std::size_t index = 0;
    ((index = index * classCount + static_cast<std::size_t>(classify(operands))), ...);
    return frame.finish(record.table[index](arithmetic, operands...));
}

}  // namespace numeric::functions

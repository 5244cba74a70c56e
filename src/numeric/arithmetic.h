#pragma once
// One interface for the two implementations of the extended arithmetic: the x87 unit and the
// portable software one. Both round every result once to a 64-bit significand, to nearest with
// ties to even, and turn the exceptions that the control word leaves unmasked into run-time
// errors (invalid operation and overflow: 6, zero divide: 11) before the caller sees a result.

#include <cstdint>

#include "numeric/control_word.h"
#include "numeric/extended.h"

namespace numeric {

enum class Comparison { less, equal, greater };

class Arithmetic {
  public:
    virtual ~Arithmetic() = default;
    virtual const char* name() const = 0;

    // Empties the working state, clears the flags and sets the run's control word.
    virtual void reset();
    std::uint16_t controlWord() const { return controlWord_; }
    virtual void setControlWord(std::uint16_t word);
    // The flags raised since they were last cleared, kept by the arithmetic itself.
    std::uint16_t exceptionFlags() const { return flags_; }
    void clearExceptions() { flags_ = 0; }

    // Basic operations.
    virtual Extended load(double value) = 0;  // exact; a denormal double becomes normal
    virtual Extended add(Extended a, Extended b) = 0;
    virtual Extended subtract(Extended a, Extended b) = 0;  // a - b
    virtual Extended multiply(Extended a, Extended b) = 0;
    virtual Extended divide(Extended a, Extended b) = 0;  // a / b
    // Raises invalid operation for a NaN or an operand that is not a number; -0 equals +0.
    virtual Comparison compareExtended(Extended a, Extended b) = 0;
    virtual double store(Extended value) = 0;  // rounded to a 53-bit significand

    // Primitives of the run-time functions, named for the 8087 instructions they stand for.
    virtual Extended yLog2X(Extended y, Extended x) = 0;          // FYL2X: y * log2(x), x > 0
    virtual Extended exp2Minus1(Extended f) = 0;                  // F2XM1: 2^f - 1, |f| <= 0.5
    virtual Extended arctanQuotient(Extended y, Extended x) = 0;  // FPATAN: 0 < y <= x
    virtual Extended scale(Extended value, Extended n) = 0;       // FSCALE: value * 2^trunc(n)
    virtual Extended roundToInteger(Extended value) = 0;          // FRNDINT, to nearest even

  protected:
    // Adds the flags an operation raised to the sticky flags; an unmasked one ends the
    // program with its run-time error.
    void signal(std::uint16_t raised);

  private:
    std::uint16_t controlWord_ = runControlWord;
    std::uint16_t flags_ = 0;
};

}  // namespace numeric

#pragma once
// The extended steps that the display form and the number conversion are made of (load a
// double, multiply, compare, store to a double) in two forms with identical results. The
// ArithmeticSteps run each step on an arithmetic; the IntegerSteps do the same rounding in
// exact integer code, for the values these texts meet: positive, finite, and with every
// product a normal extended value. The two arithmetics agree bit for bit on these steps, so
// the integer form gives what either of them gives; tests force both paths and compare them.

#include <cstdint>

#include "numeric/arithmetic.h"

namespace numeric {

enum class StepPath { integerSteps, arithmeticSteps };

// Each step on the given arithmetic, under the precision word: 64-bit significand, rounding to
// nearest, the caller's exception masks. The caller's word is restored when the steps end.
class ArithmeticSteps {
  public:
    explicit ArithmeticSteps(Arithmetic& arithmetic);
    ~ArithmeticSteps();
    ArithmeticSteps(const ArithmeticSteps&) = delete;
    ArithmeticSteps& operator=(const ArithmeticSteps&) = delete;

    Extended load(double magnitude) { return arithmetic_.load(magnitude); }
    Extended multiply(Extended a, Extended b) { return arithmetic_.multiply(a, b); }
    bool atLeast(Extended a, Extended b) {
        return arithmetic_.compareExtended(a, b) != Comparison::less;
    }
    double store(Extended value) { return arithmetic_.store(value); }

  private:
    Arithmetic& arithmetic_;
    std::uint16_t callerWord_;
};

// The same steps for positive finite operands; no flag is raised because none can be reported.
struct IntegerSteps {
    static Extended load(double magnitude);  // magnitude > 0
    static Extended multiply(Extended a, Extended b);
    static bool atLeast(Extended a, Extended b) {
        return a.signExponent != b.signExponent ? a.signExponent > b.signExponent
                                                : a.significand >= b.significand;
    }
    static double store(Extended value);  // value below the double overflow threshold
};

}  // namespace numeric

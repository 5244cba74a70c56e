#pragma once
// The extended steps that the display form and the number conversion are made of (load a
// double, multiply, compare, store to a double), on the arithmetic the run chose. They run
// under the precision word, so that the digits do not depend on the word the caller installed.

#include "numeric/arithmetic.h"
#include "numeric/precision_frame.h"

namespace numeric {

class ScalingSteps {
  public:
    // Installs the precision word; the caller's word comes back when the steps end.
    explicit ScalingSteps(Arithmetic& arithmetic) : arithmetic_(arithmetic), frame_(arithmetic) {}

    Extended load(double magnitude) { return arithmetic_.load(magnitude); }
    Extended multiply(Extended a, Extended b) { return arithmetic_.multiply(a, b); }
    bool atLeast(Extended a, Extended b) {
        return arithmetic_.compareExtended(a, b) != Comparison::less;
    }
    double store(Extended value) { return arithmetic_.store(value); }

  private:
    Arithmetic& arithmetic_;
    PrecisionFrame frame_;
};

}  // namespace numeric

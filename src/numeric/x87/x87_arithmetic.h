#pragma once
// The arithmetic on the x87 unit. The hardware runs with every exception masked, so no
// floating-point signal is ever delivered; after a step the status flags are read once and
// compared with the run's control word, which decides what becomes a run-time error. A step
// whose operands allow it no flag the arithmetic does not hold already reads no status.
// Flags are left in the unit from step to step: nothing else in the program uses the unit,
// and one X87Arithmetic at a time, so a flag found there was raised by this one's own steps.

#include "numeric/arithmetic.h"

#if defined(__x86_64__) || defined(__i386__)
#define ARCSINE_HAS_X87 1

namespace numeric {

class X87Arithmetic final : public Arithmetic {
  public:
    const char* name() const override { return "x87"; }
    void reset() override;
    void setControlWord(std::uint16_t word) override;
    void clearExceptions() override;

    Extended load(double value) override;
    Extended add(Extended a, Extended b) override;
    Extended subtract(Extended a, Extended b) override;
    Extended multiply(Extended a, Extended b) override;
    Extended divide(Extended a, Extended b) override;
    Comparison compareExtended(Extended a, Extended b) override;
    double store(Extended value) override;

    Extended yLog2X(Extended y, Extended x) override;
    Extended exp2Minus1(Extended f) override;
    Extended arctanQuotient(Extended y, Extended x) override;
    Extended scale(Extended value, Extended n) override;
    Extended roundToInteger(Extended value) override;

  private:
    // Runs a step's instructions on a unit whose flags are all held, and signals the flags
    // its status word shows.
    template <class Instructions>
    auto run(Instructions instructions);

    // Whether every flag set in the unit is held by the arithmetic; not known at first.
    bool unitFlagsHeld_ = false;
};

}  // namespace numeric

#endif

#pragma once
// The arithmetic on the x87 unit. The hardware runs with every exception masked, so no
// floating-point signal is ever delivered; each step starts on clear flags and reads them once
// after its instructions, and the run's control word decides what becomes a run-time error.

#include "numeric/arithmetic.h"

#if defined(__x86_64__) || defined(__i386__)
#define ARCSINE_HAS_X87 1

namespace numeric {

class X87Arithmetic final : public Arithmetic {
  public:
    const char* name() const override { return "x87"; }
    void reset() override;
    void setControlWord(std::uint16_t word) override;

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
};

}  // namespace numeric

#endif

#pragma once
// The portable software arithmetic: the same operations as the x87 unit, bit for bit for the
// basic operations, in plain C++ with 128-bit integers. It supports the run's precision and
// rounding (64-bit significand, to nearest, ties to even); the control word's masks decide
// which exceptions become run-time errors, exactly as on the x87 unit.

#include "numeric/arithmetic.h"

namespace numeric {

class SoftArithmetic final : public Arithmetic {
  public:
    const char* name() const override { return "software"; }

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
    // Runs an operation's computation, which adds the exceptions it raises to its last
    // argument, and signals them before the result is delivered.
    template <typename Compute, typename... Operands>
    auto signalled(Compute compute, Operands... operands) {
        std::uint16_t flags = 0;
        const auto result = compute(operands..., flags);
        signal(flags);
        return result;
    }
};

}  // namespace numeric

#pragma once
// A choice of arithmetic for the start-up that hands out one software arithmetic, or none when
// it is told to fail, and records what it was asked.

#include <optional>

#include "numeric/soft/soft_arithmetic.h"
#include "runtime/arithmetic_selection.h"

namespace testing_support {

class FixedSelector final : public runtime::ArithmeticSelector {
  public:
    explicit FixedSelector(bool installs = true) : installs_(installs) {}

    numeric::Arithmetic* select(bool softwareAsked) override {
        asked = softwareAsked;
        return installs_ ? &arithmetic : nullptr;
    }

    numeric::SoftArithmetic arithmetic;
    std::optional<bool> asked;  // the software request of the one call

  private:
    bool installs_;
};

}  // namespace testing_support

#pragma once
// The arithmetics a test runs on, each with the name its cases carry: the x87 unit where the
// machine has one, and the software arithmetic everywhere.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "numeric/soft/soft_arithmetic.h"
#include "numeric/x87/x87_arithmetic.h"

namespace testing_support {

struct ArithmeticKind {
    const char* name;
    std::unique_ptr<numeric::Arithmetic> (*make)();
};

inline std::vector<ArithmeticKind> arithmeticKinds() {
    std::vector<ArithmeticKind> kinds;
#ifdef ARCSINE_HAS_X87
    kinds.push_back({"X87", []() -> std::unique_ptr<numeric::Arithmetic> {
                         return std::make_unique<numeric::X87Arithmetic>();
                     }});
#endif
    kinds.push_back({"Soft", []() -> std::unique_ptr<numeric::Arithmetic> {
                         return std::make_unique<numeric::SoftArithmetic>();
                     }});
    return kinds;
}

inline std::string kindName(const testing::TestParamInfo<ArithmeticKind>& info) {
    return info.param.name;
}

// What a failing case prints for its parameter.
inline void PrintTo(const ArithmeticKind& kind, std::ostream* out) {
    *out << kind.name;
}

// A test on one arithmetic, reset as the start-up leaves it.
class OnEachArithmetic : public testing::TestWithParam<ArithmeticKind> {
  protected:
    void SetUp() override {
        arithmetic_ = GetParam().make();
        arithmetic_->reset();
    }
    numeric::Arithmetic& arithmetic() { return *arithmetic_; }

  private:
    std::unique_ptr<numeric::Arithmetic> arithmetic_;
};

}  // namespace testing_support

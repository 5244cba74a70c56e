#pragma once
// The arithmetics a test runs on, each with the name its cases carry: the x87 unit where the
// machine has one, and the software arithmetic everywhere.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <tuple>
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

// What a failing case prints for its parameter.
inline void PrintTo(const ArithmeticKind& kind, std::ostream* out) {
    *out << kind.name;
}

// A test on one arithmetic, fresh and reset as the start-up leaves it. A suite of its own tests
// is an OnEachArithmetic<>; a suite over a table, an OnEachArithmetic<Case>, runs each case on
// each arithmetic.
template <typename... Case>
class OnEachArithmetic : public testing::TestWithParam<std::tuple<ArithmeticKind, Case...>> {
    static_assert(sizeof...(Case) <= 1, "one table of cases");

  protected:
    void SetUp() override {
        arithmetic_ = std::get<0>(this->GetParam()).make();
        arithmetic_->reset();
    }
    numeric::Arithmetic& arithmetic() { return *arithmetic_; }
    const auto& testCase() const requires(sizeof...(Case) == 1) {
        return std::get<1>(this->GetParam());
    }

  private:
    std::unique_ptr<numeric::Arithmetic> arithmetic_;
};

// The arithmetic's name, then the case's when there is one ("Soft_pow_square"), so that either
// arithmetic can be filtered by name.
struct ArithmeticCaseName {
    template <typename... Case>
    std::string operator()(
        const testing::TestParamInfo<std::tuple<ArithmeticKind, Case...>>& info) const {
        std::string name = std::get<0>(info.param).name;
        if constexpr (sizeof...(Case) == 1) name += std::string("_") + std::get<1>(info.param).name;
        return name;
    }
};

}  // namespace testing_support

// Runs the suite on each arithmetic, and on each of its cases when it is given a table of them.
#define INSTANTIATE_ON_EACH_ARITHMETIC(suite, ...)                             \
    INSTANTIATE_TEST_SUITE_P(                                                  \
        Arithmetics, suite,                                                    \
        testing::Combine(testing::ValuesIn(testing_support::arithmeticKinds()) \
                             __VA_OPT__(, testing::ValuesIn(__VA_ARGS__))),    \
        testing_support::ArithmeticCaseName())

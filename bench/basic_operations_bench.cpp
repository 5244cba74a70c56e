// Each basic operation on the x87 unit and on the software arithmetic, over the same fixed
// operands of varied signs and sizes, registered in pairs so that they print side by side
// (BM_add/x87, BM_add/software).

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <random>

#include "numeric/soft/soft_arithmetic.h"
#include "numeric/x87/x87_arithmetic.h"

namespace {

using numeric::Arithmetic;
using numeric::Extended;

constexpr std::size_t operandCount = 1024;  // a power of two, for cheap wrapping
constexpr std::size_t wrap = operandCount - 1;

struct Operands {
    std::array<Extended, operandCount> extended;
    std::array<double, operandCount> doubles;
};

// Finite values from about 1e-30 to 1e30, both signs, full significands: the ordinary case.
const Operands& operands() {
    static const Operands values = [] {
        Operands result;
        std::mt19937_64 random(20260101);
        std::uniform_real_distribution<double> power(-100, 100);
        for (std::size_t i = 0; i < operandCount; ++i) {
            const double number = ((random() & 1) != 0 ? -1 : 1) * std::exp2(power(random));
            result.doubles[i] = number;
            result.extended[i] =
                numeric::makeExtended(number < 0, numeric::extendedBias + std::ilogb(number),
                                      random() | numeric::integerBit);
        }
        return result;
    }();
    return values;
}

template <typename Step>
void runOperation(benchmark::State& state, Arithmetic* unit, Step step) {
    unit->setControlWord(0x133F);  // all masked: the arithmetic is measured, not the errors
    const Operands& values = operands();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(step(*unit, values, i));
        i = (i + 1) & wrap;
    }
}

template <auto method>
void binary(benchmark::State& state, Arithmetic* unit) {
    runOperation(state, unit, [](Arithmetic& u, const Operands& values, std::size_t i) {
        return (u.*method)(values.extended[i], values.extended[(i * 7 + 3) & wrap]);
    });
}

void BM_add(benchmark::State& state, Arithmetic* unit) {
    binary<&Arithmetic::add>(state, unit);
}
void BM_subtract(benchmark::State& state, Arithmetic* unit) {
    binary<&Arithmetic::subtract>(state, unit);
}
void BM_multiply(benchmark::State& state, Arithmetic* unit) {
    binary<&Arithmetic::multiply>(state, unit);
}
void BM_divide(benchmark::State& state, Arithmetic* unit) {
    binary<&Arithmetic::divide>(state, unit);
}
void BM_compareExtended(benchmark::State& state, Arithmetic* unit) {
    binary<&Arithmetic::compareExtended>(state, unit);
}
void BM_load(benchmark::State& state, Arithmetic* unit) {
    runOperation(state, unit, [](Arithmetic& u, const Operands& values, std::size_t i) {
        return u.load(values.doubles[i]);
    });
}
void BM_store(benchmark::State& state, Arithmetic* unit) {
    runOperation(state, unit, [](Arithmetic& u, const Operands& values, std::size_t i) {
        return u.store(values.extended[i]);
    });
}
// Counts from -64 to 63 and fractional ones.
void BM_scale(benchmark::State& state, Arithmetic* unit) {
    runOperation(state, unit, [](Arithmetic& u, const Operands& values, std::size_t i) {
        const Extended count = numeric::makeExtended(values.extended[i].negative(),
                                                     numeric::extendedBias + 5 - (i & 7),
                                                     values.extended[i].significand);
        return u.scale(values.extended[(i * 7 + 3) & wrap], count);
    });
}
void BM_roundToInteger(benchmark::State& state, Arithmetic* unit) {
    runOperation(state, unit, [](Arithmetic& u, const Operands& values, std::size_t i) {
        return u.roundToInteger(values.extended[i]);
    });
}

numeric::SoftArithmetic software;
#ifdef ARCSINE_HAS_X87
numeric::X87Arithmetic x87;
#define ON_BOTH(function)                   \
    BENCHMARK_CAPTURE(function, x87, &x87); \
    BENCHMARK_CAPTURE(function, software, &software)
#else
#define ON_BOTH(function) BENCHMARK_CAPTURE(function, software, &software)
#endif

ON_BOTH(BM_add);
ON_BOTH(BM_subtract);
ON_BOTH(BM_multiply);
ON_BOTH(BM_divide);
ON_BOTH(BM_compareExtended);
ON_BOTH(BM_load);
ON_BOTH(BM_store);
ON_BOTH(BM_scale);
ON_BOTH(BM_roundToInteger);

}  // namespace

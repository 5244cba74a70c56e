// Each basic operation on the x87 unit and on the software arithmetic, over the same fixed
// operands of varied signs and sizes (basic_operands.h), registered in pairs so that they print
// side by side (BM_add/x87, BM_add/software).

#include <benchmark/benchmark.h>

#include <cstddef>

#include "basic_operands.h"
#include "numeric/soft/soft_arithmetic.h"
#include "numeric/x87/x87_arithmetic.h"

namespace {

using numeric::Arithmetic;
using numeric::Extended;

using bench::Operands;

// Each row ends up in runOperation, which sets the control word, fetches the shared operands and
// then times one step per iteration, moving on to the next operand each time. The two-operand
// steps come through binary, which takes the member function as a template argument; the others
// pass a lambda of their own. The arithmetics are global objects handed over by pointer, and the
// macro at the end registers a row for each arithmetic that is built in.
template <typename Step>
void runOperation(benchmark::State& state, Arithmetic* unit, Step step) {
    // In the x87 layout this value also selects 64-bit precision and rounding to nearest. It is
    // set at every start because the rows share one object per arithmetic.
    unit->setControlWord(0x133F);  // all masked: the arithmetic is measured, not the errors
    // The first call fills the table, so it has to stay ahead of the timed loop.
    const Operands& values = bench::basicOperands();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(step(*unit, values, i));
        i = (i + 1) & bench::wrap;
    }
}

template <auto method>
void binary(benchmark::State& state, Arithmetic* unit) {
    runOperation(state, unit, [](Arithmetic& u, const Operands& values, std::size_t i) {
        // No operand meets itself: 7i + 3 equals i modulo 1024 only if 6i + 3 is a multiple of
        // 1024, and that sum is odd.
        return (u.*method)(values.extended[i], values.extended[bench::partner(i)]);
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
        // The exponent goes from 5 down to -2 with the low three bits of i: i = 0 gives a
        // magnitude in [32, 64), i = 7 one in [0.25, 0.5). The number scaled is the partner, so it
        // is independent of its count.
        const Extended count = numeric::makeExtended(values.extended[i].negative(),
                                                     numeric::extendedBias + 5 - (i & 7),
                                                     values.extended[i].significand);
        return u.scale(values.extended[bench::partner(i)], count);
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

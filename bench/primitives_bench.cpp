// The transcendental primitives on the x87 unit and in software, side by side, over fixed
// arrays of varied operands in each domain.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "numeric/soft/soft_arithmetic.h"
#include "numeric/x87/x87_arithmetic.h"

namespace {

using numeric::Arithmetic;
using numeric::Extended;
using numeric::makeExtended;

// Draws 1024 operand pairs for each primitive from a generator with a fixed seed, choosing the
// exponents to suit the primitive and the significands at random. run then makes the arithmetic
// asked for, resets it and times one call per iteration while cycling through the pairs. The bool
// registered with each row picks the arithmetic. The x87 rows are registered even where there is
// no unit, and then report an error instead of a time.
constexpr int bias = numeric::extendedBias;
constexpr int operandCount = 1024;

struct Operands {
    Extended first, second;
};

Extended at(std::mt19937_64& engine, int biasedExponent) {
    // With the integer bit set the value is normal and lies in [2^e, 2^(e+1)), where e is the
    // exponent less the bias.
    return makeExtended(false, biasedExponent, engine() | numeric::integerBit);
}

int between(std::mt19937_64& engine, int low, int high) {
    // Both ends are included.
    return std::uniform_int_distribution<int>(low, high)(engine);
}

// y moderate, x anywhere in the range and often near 1, as pow and log use it.
std::vector<Operands> yLog2XOperands() {
    std::mt19937_64 engine(1);
    std::vector<Operands> operands;
    for (int i = 0; i < operandCount; ++i) {
        // Odd entries put x in [1/16, 2). Even ones span the normal exponents 1 to 32766, leaving
        // out 0 for zeros and subnormals and 32767 for infinities and NaNs.
        const int xExponent = i % 2 ? between(engine, bias - 4, bias) : between(engine, 1, 32766);
        operands.push_back(
            {at(engine, between(engine, bias - 8, bias + 8)), at(engine, xExponent)});
    }
    return operands;
}

// |f| <= 0.5, as pow leaves it after taking off the integer part.
std::vector<Operands> exp2Minus1Operands() {
    std::mt19937_64 engine(2);
    std::vector<Operands> operands;
    for (int i = 0; i < operandCount; ++i) {
        // The top exponent, bias - 2, gives values in [0.25, 0.5), so the magnitude stays below
        // 0.5; every second one is made negative.
        Extended f = at(engine, between(engine, bias - 12, bias - 2));
        if (i % 2) f = numeric::negate(f);
        operands.push_back({f, {}});
    }
    return operands;
}

// arctan(a / 1) and arctan(1 / a), as atan calls it.
std::vector<Operands> arctanOperands() {
    std::mt19937_64 engine(3);
    const Extended one = makeExtended(false, bias, numeric::integerBit);
    std::vector<Operands> operands;
    for (int i = 0; i < operandCount; ++i) {
        if (i % 2) {
            // Here a lies in [2^-20, 1), and in the other branch in [1, 2^41), so the quotient
            // first / second never exceeds 1.
            operands.push_back({at(engine, between(engine, bias - 20, bias - 1)), one});
        } else {
            operands.push_back({one, at(engine, between(engine, bias, bias + 40))});
        }
    }
    return operands;
}

std::unique_ptr<Arithmetic> makeArithmetic(bool software) {
    if (software) return std::make_unique<numeric::SoftArithmetic>();
#ifdef ARCSINE_HAS_X87
    return std::make_unique<numeric::X87Arithmetic>();
#else
    // Null tells run to skip the row.
    return nullptr;
#endif
}

template <typename Primitive>
void run(benchmark::State& state, bool software, const std::vector<Operands>& operands,
         Primitive primitive) {
    const auto arithmetic = makeArithmetic(software);
    if (!arithmetic) {
        state.SkipWithError("no x87 unit on this machine");
        return;
    }
    arithmetic->reset();
    std::size_t i = 0;
    for (auto _ : state) {
        // The size is known only at run time, so the remainder costs a little in each iteration,
        // the same for both arithmetics.
        const Operands& o = operands[i++ % operands.size()];
        benchmark::DoNotOptimize(primitive(*arithmetic, o));
    }
}

void BM_yLog2X(benchmark::State& state, bool software) {
    // Static, so the software and x87 rows work on the same operands, and repeated calls by the
    // library do not build them again.
    static const auto operands = yLog2XOperands();
    run(state, software, operands,
        [](Arithmetic& a, const Operands& o) { return a.yLog2X(o.first, o.second); });
}
void BM_exp2Minus1(benchmark::State& state, bool software) {
    static const auto operands = exp2Minus1Operands();
    run(state, software, operands,
        [](Arithmetic& a, const Operands& o) { return a.exp2Minus1(o.first); });
}
void BM_arctanQuotient(benchmark::State& state, bool software) {
    static const auto operands = arctanOperands();
    run(state, software, operands,
        [](Arithmetic& a, const Operands& o) { return a.arctanQuotient(o.first, o.second); });
}

BENCHMARK_CAPTURE(BM_yLog2X, x87, false);
BENCHMARK_CAPTURE(BM_yLog2X, software, true);
BENCHMARK_CAPTURE(BM_exp2Minus1, x87, false);
BENCHMARK_CAPTURE(BM_exp2Minus1, software, true);
BENCHMARK_CAPTURE(BM_arctanQuotient, x87, false);
BENCHMARK_CAPTURE(BM_arctanQuotient, software, true);

}  // namespace

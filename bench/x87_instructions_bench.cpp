// The x87 instruction sequences of the basic steps alone, with no status word read, no flag
// handled and no call: the floor the unit sets for each step of the x87 arithmetic
// (BM_add/x87 and the others in the basic operations). Each row runs on the extended operands
// of those rows (basic_operands.h); Unit_ClearFlags shows what clearing a set flag costs, as
// every step of the arithmetic does before its instructions.

#include <benchmark/benchmark.h>

#include "numeric/x87/x87_arithmetic.h"  // says whether the unit is there

#ifdef ARCSINE_HAS_X87

#include <bit>
#include <cstddef>
#include <cstdint>

#include "basic_operands.h"
#include "numeric/extended.h"

namespace {

using numeric::Extended;

// Each sequence takes an operand and its partner, as the rows of the arithmetics do.
template <typename Sequence>
void runSequence(benchmark::State& state, Sequence sequence) {
    asm volatile("fninit");
    const bench::Operands& values = bench::basicOperands();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(sequence(values.extended[i], values.extended[bench::partner(i)]));
        i = (i + 1) & bench::wrap;
    }
}

#define UNIT_BINARY(name, instruction)                                       \
    void Unit_##name(benchmark::State& state) {                              \
        runSequence(state, [](const Extended& a, const Extended& b) {        \
            Extended result;                                                 \
            asm volatile("fldt %2\n\tfldt %1\n\t" instruction "\n\tfstpt %0" \
                         : "=m"(result)                                      \
                         : "m"(a), "m"(b)                                    \
                         : "st", "st(1)");                                   \
            return result;                                                   \
        });                                                                  \
    }                                                                        \
    BENCHMARK(Unit_##name)

UNIT_BINARY(Add, "faddp");
UNIT_BINARY(Multiply, "fmulp");
UNIT_BINARY(Divide, "fdivp");

// An 80-bit load and store and nothing between: the memory traffic every step pays.
void Unit_LoadStoreExtended(benchmark::State& state) {
    runSequence(state, [](const Extended& a, const Extended&) {
        Extended result;
        asm volatile("fldt %1\n\tfstpt %0" : "=m"(result) : "m"(a) : "st");
        return result;
    });
}
BENCHMARK(Unit_LoadStoreExtended);

void Unit_RoundToInteger(benchmark::State& state) {
    runSequence(state, [](const Extended& a, const Extended&) {
        Extended result;
        asm volatile("fldt %1\n\tfrndint\n\tfstpt %0" : "=m"(result) : "m"(a) : "st");
        return result;
    });
}
BENCHMARK(Unit_RoundToInteger);

void Unit_LoadDouble(benchmark::State& state) {
    runSequence(state, [](const Extended& a, const Extended&) {
        // a normal double in [1, 2)
        const auto number = std::bit_cast<double>((a.significand >> 12) | 0x3FF0000000000000u);
        Extended result;
        asm volatile("fldl %1\n\tfstpt %0" : "=m"(result) : "m"(number) : "st");
        return result;
    });
}
BENCHMARK(Unit_LoadDouble);

void Unit_StoreDouble(benchmark::State& state) {
    runSequence(state, [](const Extended& a, const Extended&) {
        double result;
        asm volatile("fldt %1\n\tfstpl %0" : "=m"(result) : "m"(a) : "st");
        return result;
    });
}
BENCHMARK(Unit_StoreDouble);

// The status word after an add: what reading the flags adds to a step.
void Unit_AddAndStatus(benchmark::State& state) {
    runSequence(state, [](const Extended& a, const Extended& b) {
        Extended result;
        std::uint16_t status;
        asm volatile("fldt %3\n\tfldt %2\n\tfaddp\n\tfstpt %0\n\tfnstsw %1"
                     : "=m"(result), "=a"(status)
                     : "m"(a), "m"(b)
                     : "st", "st(1)");
        return result.significand + status;
    });
}
BENCHMARK(Unit_AddAndStatus);

// An inexact add raises the precision flag, which FNCLEX then clears.
void Unit_ClearFlags(benchmark::State& state) {
    runSequence(state, [](const Extended& a, const Extended& b) {
        Extended result;
        asm volatile("fnclex\n\tfldt %2\n\tfldt %1\n\tfaddp\n\tfstpt %0"
                     : "=m"(result)
                     : "m"(a), "m"(b)
                     : "st", "st(1)");
        return result;
    });
}
BENCHMARK(Unit_ClearFlags);

}  // namespace

#endif

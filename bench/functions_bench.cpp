// pow with the exponents 2 and 0.5, atan and log on each arithmetic, over fixed arrays of varied
// arguments; the names end in /x87 or /software so that the two show side by side and either
// can be chosen with --benchmark_filter.

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "numeric/functions/functions.h"
#include "numeric/soft/soft_arithmetic.h"
#include "numeric/x87/x87_arithmetic.h"

namespace {

using numeric::Arithmetic;
using numeric::Extended;

// Times whole function calls, one iteration being a pass over an entire argument array. Each row
// is a template over the type of the arithmetic: run builds a fresh object of that type, resets
// it, turns the doubles into extended values and only then enters the timed loop. The macros at
// the end instantiate each row for the arithmetics that are built in and give it its printed name.
constexpr std::array squareBases = {0.5, -0.3, 2.0, -2.0, 1e100, 3.7, -1e-5, 0.999999, 1e300};
// All positive, since a negative number has no real square root; the squares above can take
// negative bases.
constexpr std::array rootArguments = {0.75, 3.0, 1e200, 1e-10, 0.5, 2.0, 123456.789, 1e-300};
constexpr std::array atanArguments = {0.5, -0.25, 0.999, -1.0, 1e-8, 0.268, -0.7, 0.1};
constexpr std::array logArguments = {2.0, 10.0, 3.7320508, 1e-300, 1e300, 0.5, 1.0000001, 4e9};

template <std::size_t size>
std::array<Extended, size> loaded(Arithmetic& arithmetic, const std::array<double, size>& values) {
    std::array<Extended, size> result;
    for (std::size_t i = 0; i < size; ++i) result[i] = arithmetic.load(values[i]);
    return result;
}

// Runs one function over its arguments; the items processed are calls.
template <typename Implementation, typename Call, std::size_t size>
void run(benchmark::State& state, const std::array<double, size>& arguments, Call call) {
    Implementation arithmetic;
    arithmetic.reset();
    // Loaded ahead of the loop, so that the conversion from double is not timed.
    const auto values = loaded(arithmetic, arguments);
    for (auto _ : state) {
        for (const Extended& value : values) benchmark::DoNotOptimize(call(arithmetic, value));
    }
    // With the 9 square bases, 1000 iterations count as 9000 calls, while the time per iteration
    // stays that of all 9 together.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

template <typename Implementation>
void BM_pow_square(benchmark::State& state) {
    // Exactly 2: the exponent field 0x4000 is one above the bias 0x3FFF, and the significand is
    // 1.0.
    const Extended two = numeric::makeExtended(false, 0x4000, numeric::integerBit);
    run<Implementation>(state, squareBases,
                        [&](Arithmetic& a, Extended x) { return numeric::pow(a, x, two); });
}

template <typename Implementation>
void BM_pow_root(benchmark::State& state) {
    // Exactly 0.5, the exponent field being one below the bias.
    const Extended half = numeric::makeExtended(false, 0x3FFE, numeric::integerBit);
    run<Implementation>(state, rootArguments,
                        [&](Arithmetic& a, Extended x) { return numeric::pow(a, x, half); });
}

template <typename Implementation>
void BM_atan(benchmark::State& state) {
    run<Implementation>(state, atanArguments,
                        [](Arithmetic& a, Extended x) { return numeric::atan(a, x); });
}

template <typename Implementation>
void BM_log(benchmark::State& state) {
    run<Implementation>(state, logArguments,
                        [](Arithmetic& a, Extended x) { return numeric::log(a, x); });
}

#ifdef ARCSINE_HAS_X87
// The semicolon belongs to this macro, so that without the unit it expands to nothing at all. Name
// is needed because the default name would show the template argument.
#define ON_X87(function) BENCHMARK(function<numeric::X87Arithmetic>)->Name(#function "/x87");
#else
#define ON_X87(function)
#endif
#define ON_EACH_ARITHMETIC(function) \
    ON_X87(function)                 \
    BENCHMARK(function<numeric::SoftArithmetic>)->Name(#function "/software")

ON_EACH_ARITHMETIC(BM_pow_square);
ON_EACH_ARITHMETIC(BM_pow_root);
ON_EACH_ARITHMETIC(BM_atan);
ON_EACH_ARITHMETIC(BM_log);

}  // namespace

// The display form against snprintf("%.16G") and std::to_chars, the number conversion against
// strtod and std::from_chars, on the same random doubles over every exponent. Each row reports
// ns_per_number. The step-by-step rows run every extended step on an arithmetic; the software
// ones are named Soft so that they can be left out (--benchmark_filter=-Soft).
#include <benchmark/benchmark.h>

#include <bit>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "console/input/number_conversion.h"
#include "console/output/display_form.h"
#include "numeric/soft/soft_arithmetic.h"
#include "numeric/x87/x87_arithmetic.h"

namespace {

constexpr int corpusSize = 4096;

const std::vector<double>& randomDoubles() {
    static const std::vector<double> values = [] {
        std::mt19937_64 engine(1);
        std::vector<double> result;
        while (result.size() < corpusSize) {
            const std::uint64_t bits = engine();
            if (((bits >> 52) & 0x7FF) != 0x7FF) result.push_back(std::bit_cast<double>(bits));
        }
        return result;
    }();
    return values;
}

// 17 significant digits with an E exponent: a text all four conversions read.
const std::vector<std::string>& randomTexts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> result;
        for (double value : randomDoubles()) {
            char text[32];
            std::snprintf(text, sizeof text, "%.16E", value);
            result.emplace_back(text);
        }
        return result;
    }();
    return texts;
}

template <class Format>
void perNumber(benchmark::State& state, const std::vector<double>& values, Format format) {
    char text[64];
    for (auto _ : state) {
        for (double value : values) {
            benchmark::DoNotOptimize(format(value, text));
            benchmark::ClobberMemory();
        }
    }
    state.counters["ns_per_number"] = benchmark::Counter(
        static_cast<double>(values.size()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

template <class Read>
void perText(benchmark::State& state, Read read) {
    const std::vector<std::string>& texts = randomTexts();
    for (auto _ : state) {
        for (const std::string& text : texts) benchmark::DoNotOptimize(read(text));
    }
    state.counters["ns_per_number"] = benchmark::Counter(
        static_cast<double>(texts.size()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

#ifdef ARCSINE_HAS_X87
numeric::X87Arithmetic x87;
#endif
numeric::SoftArithmetic soft;

void displayFormOn(benchmark::State& state, numeric::Arithmetic& arithmetic,
                   numeric::StepPath path) {
    arithmetic.reset();
    perNumber(state, randomDoubles(), [&](double value, char* text) {
        return console::displayForm(arithmetic, value, text, path);
    });
}

void DisplayForm_IntegerSteps(benchmark::State& state) {
    displayFormOn(state, soft, numeric::StepPath::integerSteps);
}
#ifdef ARCSINE_HAS_X87
void DisplayForm_X87Steps(benchmark::State& state) {
    displayFormOn(state, x87, numeric::StepPath::arithmeticSteps);
}
BENCHMARK(DisplayForm_X87Steps);
#endif
void DisplayForm_SoftSteps(benchmark::State& state) {
    displayFormOn(state, soft, numeric::StepPath::arithmeticSteps);
}
void Snprintf_16G(benchmark::State& state) {
    perNumber(state, randomDoubles(),
              [](double value, char* text) { return std::snprintf(text, 64, "%.16G", value); });
}
void ToChars_Precision16(benchmark::State& state) {
    perNumber(state, randomDoubles(), [](double value, char* text) {
        return std::to_chars(text, text + 64, value, std::chars_format::general, 16).ptr;
    });
}
void ToChars_Shortest(benchmark::State& state) {
    perNumber(state, randomDoubles(),
              [](double value, char* text) { return std::to_chars(text, text + 64, value).ptr; });
}
BENCHMARK(DisplayForm_IntegerSteps);
BENCHMARK(DisplayForm_SoftSteps);
BENCHMARK(Snprintf_16G);
BENCHMARK(ToChars_Precision16);
BENCHMARK(ToChars_Shortest);

void convertOn(benchmark::State& state, numeric::Arithmetic& arithmetic, numeric::StepPath path) {
    arithmetic.reset();
    perText(state, [&](const std::string& text) {
        return console::convertNumber(arithmetic, text.c_str(), 0, path).value;
    });
}

void Conversion_IntegerSteps(benchmark::State& state) {
    convertOn(state, soft, numeric::StepPath::integerSteps);
}
#ifdef ARCSINE_HAS_X87
void Conversion_X87Steps(benchmark::State& state) {
    convertOn(state, x87, numeric::StepPath::arithmeticSteps);
}
BENCHMARK(Conversion_X87Steps);
#endif
void Conversion_SoftSteps(benchmark::State& state) {
    convertOn(state, soft, numeric::StepPath::arithmeticSteps);
}
void Strtod(benchmark::State& state) {
    perText(state, [](const std::string& text) { return std::strtod(text.c_str(), nullptr); });
}
void FromChars(benchmark::State& state) {
    perText(state, [](const std::string& text) {
        double value;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    });
}
BENCHMARK(Conversion_IntegerSteps);
BENCHMARK(Conversion_SoftSteps);
BENCHMARK(Strtod);
BENCHMARK(FromChars);

}  // namespace

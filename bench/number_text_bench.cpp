// The display form against snprintf("%.16G") and std::to_chars, the number conversion against
// strtod and std::from_chars, on the same random doubles over every exponent. Each row reports
// ns_per_number. The rows of this system run every extended step on an arithmetic; the software
// ones are named Soft so that they can be left out (--benchmark_filter=-Soft).
#include <benchmark/benchmark.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "console/input/decimal_number.h"
#include "console/input/number_conversion.h"
#include "console/output/display_form.h"
#include "numeric/powers_of_ten.h"
#include "numeric/scaling_steps.h"
#include "numeric/soft/soft_arithmetic.h"
#include "numeric/x87/x87_arithmetic.h"

namespace {

// Builds one fixed corpus of doubles and derives everything else from it: the texts are printed
// from the doubles, and the scanned decimals are read from the texts. Each stage is a static list
// made on first use and fetched before a timed loop starts, so its making is not measured.
// perNumber times the writers and perText the readers, one iteration being a pass over the whole
// corpus. The last rows take the conversion apart into reading, scaling and a single product.
constexpr int corpusSize = 4096;

const std::vector<double>& randomDoubles() {
    static const std::vector<double> values = [] {
        std::mt19937_64 engine(1);
        std::vector<double> result;
        while (result.size() < corpusSize) {
            // Random bit patterns make the exponents equally likely, subnormals included, and give
            // both signs. The exponent field 0x7FF is rejected because it marks infinities and
            // NaNs; the fixed seed repeats the same corpus on every run.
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
            // The longest text has a sign, 17 digits, a point and an exponent such as E-308: 1 +
            // 17 + 1 + 5 = 24 characters and the final zero, which fits in 32.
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
            // Counts as a read of memory, so the compiler has to carry out the writes to the
            // buffer although nothing here looks at them.
            benchmark::ClobberMemory();
        }
    }
    // The rate is numbers times iterations over time, and inverting it gives seconds per number,
    // printed with a scale letter: a pass of 409.6 microseconds over 4096 numbers shows as 100n.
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
// Shared by all the software rows below, which is why each of them calls reset before it measures.
numeric::SoftArithmetic soft;

void DisplayForm(benchmark::State& state, numeric::Arithmetic& arithmetic) {
    arithmetic.reset();
    perNumber(state, randomDoubles(), [&](double value, char* text) {
        return console::displayForm(arithmetic, value, text);
    });
}

void Snprintf_16G(benchmark::State& state) {
    perNumber(state, randomDoubles(),
              [](double value, char* text) { return std::snprintf(text, 64, "%.16G", value); });
}
void ToChars_Precision16(benchmark::State& state) {
    perNumber(state, randomDoubles(), [](double value, char* text) {
        // General format with precision 16 follows the rules of %.16g, so this row does the same
        // rounding work as the snprintf row. No final zero is written; the result is the end
        // pointer.
        return std::to_chars(text, text + 64, value, std::chars_format::general, 16).ptr;
    });
}
void ToChars_Shortest(benchmark::State& state) {
    // Without a precision it writes as few digits as still read back to the same double, so the
    // text can be shorter or longer than 16 digits.
    perNumber(state, randomDoubles(),
              [](double value, char* text) { return std::to_chars(text, text + 64, value).ptr; });
}
#ifdef ARCSINE_HAS_X87
BENCHMARK_CAPTURE(DisplayForm, X87, x87);
#endif
BENCHMARK_CAPTURE(DisplayForm, Soft, soft);
BENCHMARK(Snprintf_16G);
BENCHMARK(ToChars_Precision16);
BENCHMARK(ToChars_Shortest);

void Conversion(benchmark::State& state, numeric::Arithmetic& arithmetic) {
    arithmetic.reset();
    perText(state, [&](const std::string& text) {
        return console::convertNumber(arithmetic, text.c_str(), 0).value;
    });
}

void Strtod(benchmark::State& state) {
    perText(state, [](const std::string& text) { return std::strtod(text.c_str(), nullptr); });
}
void FromChars(benchmark::State& state) {
    perText(state, [](const std::string& text) {
        double value;
        // Takes the end of the text from its size, where strtod relies on the final zero.
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    });
}
#ifdef ARCSINE_HAS_X87
BENCHMARK_CAPTURE(Conversion, X87, x87);
#endif
BENCHMARK_CAPTURE(Conversion, Soft, soft);
BENCHMARK(Strtod);
BENCHMARK(FromChars);

// Where the conversion's time goes, on the same texts: reading the text alone, and the
// scaling's products alone, one dependent 64-bit-rounded product for each nonzero octal digit
// of the power (counted in products_per_number; each waits for the one before).
const std::vector<console::DecimalText>& scannedTexts() {
    static const std::vector<console::DecimalText> scanned = [] {
        std::vector<console::DecimalText> result;
        for (const std::string& text : randomTexts()) {
            console::DecimalText read;
            console::scanDecimal(reinterpret_cast<const unsigned char*>(text.c_str()), read);
            result.push_back(read);
        }
        return result;
    }();
    return scanned;
}

void Conversion_ReadingOnly(benchmark::State& state) {
    perText(state, [](const std::string& text) {
        console::DecimalText read;
        console::scanDecimal(reinterpret_cast<const unsigned char*>(text.c_str()), read);
        // Both results go into the sum, so that neither part of the reading can be optimized away.
        return read.digits + static_cast<std::uint64_t>(read.power);
    });
}
void Conversion_ProductsOnly(benchmark::State& state, numeric::Arithmetic& arithmetic) {
    arithmetic.reset();
    const std::vector<console::DecimalText>& scanned = scannedTexts();
    for (auto _ : state) {
        for (const console::DecimalText& read : scanned) {
            // Made anew for each number, so its construction is part of the time per number.
            numeric::ScalingSteps steps(arithmetic);
            // Shifts the top set bit up to the integer bit and lowers the exponent to match. For
            // digits = 5 the shift is 61 and the exponent 63 - 61 = 2, which is 1.25 * 4 = 5
            // again. The digits must be nonzero for the shift to stay below 64.
            const int shift = std::countl_zero(read.digits);
            const numeric::Extended start = numeric::makeExtended(
                false, numeric::extendedBias + 63 - shift, read.digits << shift);
            benchmark::DoNotOptimize(numeric::scaleByPowerOfTen(steps, start, read.power));
        }
    }
    long products = 0;
    for (const console::DecimalText& read : scanned) {
        // Counted apart from the timed loop, three bits at a time: the power -284 is 434 in octal
        // and counts 3 products, 64 is 100 in octal and counts 1, and 0 counts none.
        for (unsigned magnitude = std::abs(read.power); magnitude != 0; magnitude >>= 3) {
            products += (magnitude & 7) != 0;
        }
    }
    state.counters["products_per_number"] =
        static_cast<double>(products) / static_cast<double>(scanned.size());
    state.counters["ns_per_number"] = benchmark::Counter(
        static_cast<double>(scanned.size()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// One product after another, each on the one before: the latency of one product.
void Conversion_OneProduct(benchmark::State& state, numeric::Arithmetic& arithmetic) {
    arithmetic.reset();
    numeric::ScalingSteps steps(arithmetic);
    numeric::Extended value =
        numeric::makeExtended(false, numeric::extendedBias, 0x9234567890ABCDEF);
    const numeric::Extended up = numeric::powersOfTen[0][1][3],
                            down = numeric::powersOfTen[1][1][3];
    constexpr int chain = 1024;
    for (auto _ : state) {
        numeric::Extended running = value;
        // Two products a turn, hence the step of 2: 512 turns make the 1024 products that the
        // counter divides by.
        for (int i = 0; i < chain; i += 2) {
            running = steps.multiply(steps.multiply(running, up), down);
        }
        // Carries the result into the next iteration, so the chain of dependent products is not
        // broken between iterations.
        value = running;
        benchmark::DoNotOptimize(value.significand);
    }
    state.counters["ns_per_product"] = benchmark::Counter(
        chain, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(Conversion_ReadingOnly);
#ifdef ARCSINE_HAS_X87
BENCHMARK_CAPTURE(Conversion_ProductsOnly, X87, x87);
BENCHMARK_CAPTURE(Conversion_OneProduct, X87, x87);
#endif
BENCHMARK_CAPTURE(Conversion_ProductsOnly, Soft, soft);
BENCHMARK_CAPTURE(Conversion_OneProduct, Soft, soft);

}  // namespace

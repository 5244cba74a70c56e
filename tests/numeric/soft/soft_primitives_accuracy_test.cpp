// The software primitives against correctly rounded MPFR references over fixed-seed corpora
// spread over each domain and crowded at its hard points; the x87 unit is measured the same way
// for comparison.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <random>
#include <vector>

#include "numeric/soft/soft_arithmetic.h"
#include "numeric/x87/x87_arithmetic.h"
#include "support/numeric/extended_mpfr.h"

namespace {

using numeric::Arithmetic;
using numeric::Extended;
using numeric::makeExtended;
using testing_support::roundToExtendedReference;
using testing_support::toMpfr;
using testing_support::ulpError;

constexpr int bias = numeric::extendedBias;
constexpr mpfr_prec_t referencePrecision = 320;
// ln 2 to 64 bits, as FLDLN2 loads it: the multiplier of the natural logarithm.
constexpr Extended ln2 = makeExtended(false, bias - 1, 0xB17217F7D1CF79ACu);

struct Operands {
    Extended first, second;  // y and x, f and unused, y and x
};

// Exact value of the primitive for the operands, at the reference precision.
using Reference = std::function<void(mpfr_t exact, const Operands&)>;
using Primitive = std::function<Extended(Arithmetic&, const Operands&)>;

struct Accuracy {
    double largestError = 0;
    Operands worst{};
    double correctlyRounded = 0;  // fraction of the corpus
    int wrongFlags = 0;           // precision or overflow flag not as the exact value says
};

struct Number {
    mpfr_t value;
    Number() { mpfr_init2(value, referencePrecision); }
    ~Number() { mpfr_clear(value); }
};

// Precomputed references, shared by both implementations.
struct Corpus {
    std::vector<Operands> operands;
    std::vector<Extended> rounded;
    std::vector<std::uint16_t> flags;  // precision and overflow, as the rounding raises them
    std::vector<Number> exact;

    Corpus(std::vector<Operands> cases, const Reference& reference)
        : operands(std::move(cases)), exact(operands.size()) {
        for (std::size_t i = 0; i < operands.size(); ++i) {
            reference(exact[i].value, operands[i]);
            rounded.push_back(roundToExtendedReference(exact[i].value));
            Number back;
            const bool overflow = rounded.back().biasedExponent() == 0x7FFF;
            if (!overflow) toMpfr(back.value, rounded.back());
            const bool inexact = overflow || !mpfr_equal_p(back.value, exact[i].value);
            flags.push_back((inexact ? numeric::precisionException : 0) |
                            (overflow ? numeric::overflowException : 0));
        }
    }
};

Accuracy measure(Arithmetic& arithmetic, const Corpus& corpus, const Primitive& primitive) {
    arithmetic.reset();
    // Every exception masked: overflowing products are part of the corpus.
    arithmetic.setControlWord(numeric::runControlWord | numeric::allExceptions);
    Accuracy accuracy;
    std::size_t exact = 0;
    for (std::size_t i = 0; i < corpus.operands.size(); ++i) {
        arithmetic.clearExceptions();
        const Extended result = primitive(arithmetic, corpus.operands[i]);
        constexpr std::uint16_t checked = numeric::precisionException | numeric::overflowException;
        if ((arithmetic.exceptionFlags() & checked) != corpus.flags[i]) ++accuracy.wrongFlags;
        if (result == corpus.rounded[i]) ++exact;
        const bool bothInfinite = result == corpus.rounded[i] && result.biasedExponent() == 0x7FFF;
        const double error = bothInfinite ? 0 : ulpError(result, corpus.exact[i].value);
        if (error > accuracy.largestError) {
            accuracy.largestError = error;
            accuracy.worst = corpus.operands[i];
        }
    }
    accuracy.correctlyRounded =
        static_cast<double>(exact) / static_cast<double>(corpus.operands.size());
    return accuracy;
}

void report(const char* name, const char* implementation, const Accuracy& a) {
    std::printf(
        "%-15s %-9s largest error %.4f ulp, correctly rounded %.5f%%, wrong flags %d"
        " (worst: %04x %016llx, %04x %016llx)\n",
        name, implementation, a.largestError, 100 * a.correctlyRounded, a.wrongFlags,
        a.worst.first.signExponent, static_cast<unsigned long long>(a.worst.first.significand),
        a.worst.second.signExponent, static_cast<unsigned long long>(a.worst.second.significand));
}

void checkPrimitive(const char* name, const Corpus& corpus, const Primitive& primitive) {
    numeric::SoftArithmetic software;
    const Accuracy soft = measure(software, corpus, primitive);
    report(name, "software", soft);
    EXPECT_LE(soft.largestError, 1.0) << name;
    EXPECT_GE(soft.correctlyRounded, 0.999) << name;
    EXPECT_EQ(soft.wrongFlags, 0) << name;
#ifdef ARCSINE_HAS_X87
    numeric::X87Arithmetic hardware;
    const Accuracy x87 = measure(hardware, corpus, primitive);
    report(name, "x87", x87);
    EXPECT_LE(x87.largestError, 1e6) << name << ": the unit is far off";
#endif
}

class Generator {
  public:
    std::uint64_t bits() { return engine_(); }
    int between(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(engine_);
    }
    // Random significand with the integer bit, at the given biased exponent.
    Extended at(int biasedExponent, bool negative = false) {
        return makeExtended(negative, biasedExponent, bits() | numeric::integerBit);
    }
    // A random fraction u / 2^64 in [0, 1), normalized; zero stays zero.
    Extended fraction(std::uint64_t u, bool negative) {
        if (u == 0) return makeExtended(negative, 0, 0);
        const int zeros = std::countl_zero(u);
        return makeExtended(negative, bias - 1 - zeros, u << zeros);
    }

  private:
    std::mt19937_64 engine_{20240611};
};

std::vector<Operands> yLog2XCases() {
    Generator g;
    std::vector<Operands> cases;
    for (int i = 0; i < 8000; ++i)
        cases.push_back(
            {makeExtended(false, bias, numeric::integerBit), g.at(g.between(1, 32766))});
    for (int i = 0; i < 8000; ++i) cases.push_back({ln2, g.at(g.between(1, 32766))});
    // x near 1 from above and below, 2^-63 to 2^-1 away.
    for (int i = 0; i < 6000; ++i) {
        const int k = g.between(1, 63);
        const std::uint64_t step = g.bits() >> k;
        const Extended x = i % 2 ? makeExtended(false, bias, numeric::integerBit | (step >> 1))
                                 : makeExtended(false, bias - 1, ~std::uint64_t{0} - step);
        cases.push_back({g.at(g.between(bias - 20, bias + 20), i % 3 == 0), x});
    }
    // Next to powers of two and to sqrt(2), where the reduction changes.
    for (int i = 0; i < 2000; ++i) {
        const std::uint64_t near = i % 2 ? 0xB504F333F9DE6484u : numeric::integerBit;
        const std::uint64_t offset = g.bits() >> g.between(40, 63);
        const std::uint64_t significand = i % 4 < 2 ? near + offset : near - offset;
        cases.push_back(
            {g.at(g.between(bias - 5, bias + 5), i % 5 == 0),
             makeExtended(false, g.between(1, 32766), significand | numeric::integerBit)});
    }
    // Huge multipliers (overflow included) and tiny ones (denormal results).
    for (int i = 0; i < 2000; ++i) {
        Extended y = g.at(g.between(1, 60), i % 3 == 0);
        if (i % 2) y = g.at(g.between(32700, 32766), i % 3 == 0);
        if (i % 4 == 0) y = makeExtended(i % 3 == 0, 0, g.bits() >> g.between(1, 63));
        cases.push_back({y, g.at(g.between(1, 32766))});
    }
    return cases;
}

std::vector<Operands> exp2Minus1Cases() {
    Generator g;
    std::vector<Operands> cases;
    for (int i = 0; i < 12000; ++i) cases.push_back({g.fraction(g.bits(), i % 2), {}});
    for (int i = 0; i < 4000; ++i) cases.push_back({g.fraction(g.bits() >> 1, i % 2), {}});
    // Next to the table points j/128 and the midpoints between them.
    for (int i = 0; i < 3000; ++i) {
        const std::uint64_t point = std::uint64_t(g.between(1, 255)) << 56;
        const std::uint64_t offset = g.bits() >> g.between(8, 63);
        cases.push_back({g.fraction(i % 2 ? point + offset : point - offset, i % 3 == 0), {}});
    }
    // Tiny arguments, down into the denormals.
    for (int i = 0; i < 4000; ++i) {
        const Extended f = i % 8 == 0 ? makeExtended(i % 2, 0, g.bits() >> g.between(1, 63))
                                      : g.at(g.between(1, bias - 9), i % 2);
        cases.push_back({f, {}});
    }
    return cases;
}

std::vector<Operands> arctanCases() {
    Generator g;
    std::vector<Operands> cases;
    // y <= x with the exponents at most 12 apart, all over the range.
    for (int i = 0; i < 12000; ++i) {
        Extended x = g.at(g.between(13, 32766)), y = g.at(x.biasedExponent() - g.between(0, 12));
        if (y.biasedExponent() == x.biasedExponent() && y.significand > x.significand)
            std::swap(x, y);
        cases.push_back({y, x});
    }
    // As atan calls it: arctan(a / 1) for a <= 1 and arctan(1 / a) for a > 1, a up to 1e4932.
    const Extended one = makeExtended(false, bias, numeric::integerBit);
    for (int i = 0; i < 3000; ++i) cases.push_back({g.at(g.between(bias - 70, bias - 1)), one});
    for (int i = 0; i < 3000; ++i) cases.push_back({one, g.at(g.between(bias, 32766))});
    // Quotients next to the table points k/256, and exactly on them.
    for (int i = 0; i < 3000; ++i) {
        const std::uint64_t point = std::uint64_t(g.between(1, 255)) << 55;
        const std::uint64_t offset = i % 10 == 0 ? 0 : g.bits() >> g.between(9, 63);
        cases.push_back({g.fraction((i % 2 ? point + offset : point - offset) << 1, false), one});
    }
    // Quotients far below 2^-10, down to denormal results.
    for (int i = 0; i < 2000; ++i) {
        const int yExponent = g.between(1, 16000);
        cases.push_back({g.at(yExponent), g.at(std::min(32766, yExponent + g.between(11, 32000)))});
    }
    return cases;
}

TEST(SoftPrimitivesAccuracy, YLog2XMatchesMpfr) {
    const Corpus corpus(yLog2XCases(), [](mpfr_t exact, const Operands& o) {
        Number y, x;
        toMpfr(y.value, o.first);
        toMpfr(x.value, o.second);
        mpfr_log2(exact, x.value, MPFR_RNDN);
        mpfr_mul(exact, exact, y.value, MPFR_RNDN);
    });
    checkPrimitive("yLog2X", corpus,
                   [](Arithmetic& a, const Operands& o) { return a.yLog2X(o.first, o.second); });
}

TEST(SoftPrimitivesAccuracy, Exp2Minus1MatchesMpfr) {
    const Corpus corpus(exp2Minus1Cases(), [](mpfr_t exact, const Operands& o) {
        Number f;
        toMpfr(f.value, o.first);
        mpfr_const_log2(exact, MPFR_RNDN);
        mpfr_mul(exact, exact, f.value, MPFR_RNDN);
        mpfr_expm1(exact, exact, MPFR_RNDN);
    });
    checkPrimitive("exp2Minus1", corpus,
                   [](Arithmetic& a, const Operands& o) { return a.exp2Minus1(o.first); });
}

TEST(SoftPrimitivesAccuracy, ArctanQuotientMatchesMpfr) {
    const Corpus corpus(arctanCases(), [](mpfr_t exact, const Operands& o) {
        Number y, x;
        toMpfr(y.value, o.first);
        toMpfr(x.value, o.second);
        mpfr_div(exact, y.value, x.value, MPFR_RNDN);
        mpfr_atan(exact, exact, MPFR_RNDN);
    });
    checkPrimitive("arctanQuotient", corpus, [](Arithmetic& a, const Operands& o) {
        return a.arctanQuotient(o.first, o.second);
    });
}

}  // namespace

// The software arithmetic against the x87 unit: every basic operation over a large corpus of
// edge-biased operands must give the same bits, the same exception flags and the same run-time
// error, both with the run's control word and with every exception masked.

#include <gtest/gtest.h>

#include <bit>
#include <cinttypes>
#include <cstdio>
#include <functional>
#include <iterator>
#include <random>
#include <string>

#include "errors/run_time_error.h"
#include "numeric/soft/soft_arithmetic.h"
#include "numeric/x87/x87_arithmetic.h"
#include "support/numeric/edge_biased_operands.h"

#ifdef ARCSINE_HAS_X87

namespace numeric {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int corpusDivisor = 4;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int corpusDivisor = 4;
#else
constexpr int corpusDivisor = 1;
#endif
#else
constexpr int corpusDivisor = 1;
#endif
// Per operation and control word: nine operations under two words make 4.5 million cases.
constexpr int casesPerRun = 250'000 / corpusDivisor;

struct Operands {
    Extended a, b;
    double number = 0;
};

// What one operation did: its result bits or its run-time error, and the flags left behind.
struct Outcome {
    int error = 0;
    std::uint16_t high = 0;
    std::uint64_t low = 0;
    std::uint16_t flags = 0;
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

Outcome resultOf(Extended value) {
    return {0, value.signExponent, value.significand, 0};
}
Outcome resultOf(double value) {
    return {0, 0, std::bit_cast<std::uint64_t>(value), 0};
}
Outcome resultOf(Comparison value) {
    return {0, 0, static_cast<std::uint64_t>(value), 0};
}

using Step = std::function<Outcome(Arithmetic&, const Operands&)>;
using Generator = std::function<Operands(testing::EdgeBiasedOperands&)>;

struct Operation {
    const char* name;
    Step step;
    Generator generate;
};

template <typename Method>
Step binary(Method method) {
    return [method](Arithmetic& unit, const Operands& o) {
        return resultOf((unit.*method)(o.a, o.b));
    };
}

Operands fromPair(std::pair<Extended, Extended> pair) {
    return {pair.first, pair.second};
}

const Operation operations[] = {
    {"add", binary(&Arithmetic::add), [](auto& g) { return fromPair(g.pair()); }},
    {"subtract", binary(&Arithmetic::subtract), [](auto& g) { return fromPair(g.pair()); }},
    {"multiply", binary(&Arithmetic::multiply), [](auto& g) { return fromPair(g.pair()); }},
    {"divide", binary(&Arithmetic::divide), [](auto& g) { return fromPair(g.pair()); }},
    {"compareExtended", binary(&Arithmetic::compareExtended),
     [](auto& g) { return fromPair(g.pair()); }},
    {"scale", binary(&Arithmetic::scale), [](auto& g) { return fromPair(g.scaleOperands()); }},
    {"load", [](Arithmetic& unit, const Operands& o) { return resultOf(unit.load(o.number)); },
     [](auto& g) {
         return Operands{{}, {}, g.anyDouble()};
     }},
    {"store", [](Arithmetic& unit, const Operands& o) { return resultOf(unit.store(o.a)); },
     [](auto& g) {
         return Operands{g.nearDoubleRange(), {}};
     }},
    {"roundToInteger",
     [](Arithmetic& unit, const Operands& o) { return resultOf(unit.roundToInteger(o.a)); },
     [](auto& g) {
         return Operands{g.nearIntegers(), {}};
     }},
};

// The step on the flags the arithmetic holds.
Outcome outcomeOf(Arithmetic& unit, const Operation& operation, const Operands& operands) {
    Outcome outcome;
    try {
        outcome = operation.step(unit, operands);
    } catch (const errors::RunTimeError& error) {
        outcome.error = error.code();
    }
    outcome.flags = unit.exceptionFlags();
    return outcome;
}

Outcome run(Arithmetic& unit, const Operation& operation, const Operands& operands) {
    unit.clearExceptions();
    return outcomeOf(unit, operation, operands);
}

std::string hex(Extended value) {
    char text[32];
    std::snprintf(text, sizeof text, "%04X:%016" PRIX64, value.signExponent, value.significand);
    return text;
}

std::string describe(const Outcome& outcome) {
    char text[80];
    std::snprintf(text, sizeof text, "error %d, result %04X:%016" PRIX64 ", flags %02X",
                  outcome.error, outcome.high, outcome.low, outcome.flags);
    return text;
}

class SoftMatchesX87 : public ::testing::TestWithParam<std::uint16_t> {};

TEST_P(SoftMatchesX87, EveryBasicOperationGivesTheSameBitsFlagsAndErrors) {
    const std::uint16_t controlWord = GetParam();
    X87Arithmetic x87;
    SoftArithmetic software;
    x87.setControlWord(controlWord);
    software.setControlWord(controlWord);
    std::uint64_t seed = controlWord;
    for (const Operation& operation : operations) {
        testing::EdgeBiasedOperands generator(++seed);
        int failures = 0;
        for (int i = 0; i < casesPerRun && failures < 10; ++i) {
            const Operands operands = operation.generate(generator);
            const Outcome expected = run(x87, operation, operands);
            const Outcome actual = run(software, operation, operands);
            if (expected == actual) continue;
            ++failures;
            ADD_FAILURE() << operation.name << "(" << hex(operands.a) << ", " << hex(operands.b)
                          << ", double " << std::hex
                          << std::bit_cast<std::uint64_t>(operands.number)
                          << ")\n  x87:      " << describe(expected)
                          << "\n  software: " << describe(actual);
        }
    }
}

// The operations in a random order with the flags carried from each step to the next and
// cleared only now and then, and now and then the other of the two words installed (which may
// unmask a flag held): whatever flags the arithmetic holds already, a step must leave the same
// flags and report the same error as on the software arithmetic.
TEST_P(SoftMatchesX87, FlagsCarriedFromStepToStepGiveTheSameOutcomes) {
    const std::uint16_t controlWord = GetParam();
    X87Arithmetic x87;
    SoftArithmetic software;
    x87.setControlWord(controlWord);
    software.setControlWord(controlWord);
    testing::EdgeBiasedOperands generator(controlWord + 100);
    std::mt19937_64 pick(controlWord);
    int failures = 0;
    for (int i = 0; i < casesPerRun && failures < 10; ++i) {
        const Operation& operation = operations[pick() % std::size(operations)];
        const Operands operands = operation.generate(generator);
        const auto change = pick() % 64;
        if (change == 0) {
            x87.clearExceptions();
            software.clearExceptions();
        } else if (change == 1) {
            const std::uint16_t other =
                x87.controlWord() == runControlWord ? 0x133F : runControlWord;
            x87.setControlWord(other);
            software.setControlWord(other);
        }
        const std::uint16_t held = software.exceptionFlags();
        const Outcome expected = outcomeOf(software, operation, operands);
        const Outcome actual = outcomeOf(x87, operation, operands);
        if (expected == actual) continue;
        ++failures;
        ADD_FAILURE() << operation.name << "(" << hex(operands.a) << ", " << hex(operands.b)
                      << ", double " << std::hex << std::bit_cast<std::uint64_t>(operands.number)
                      << ") with flags " << held << " held\n  software: " << describe(expected)
                      << "\n  x87:      " << describe(actual);
    }
}

INSTANTIATE_TEST_SUITE_P(ControlWords, SoftMatchesX87, ::testing::Values(runControlWord, 0x133F),
                         [](const auto& test) {
                             return test.param == runControlWord ? "Run" : "AllMasked";
                         });

}  // namespace
}  // namespace numeric

#endif

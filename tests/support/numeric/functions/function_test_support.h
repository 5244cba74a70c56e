#pragma once
// Shared by the tests of pow, atan and log: extended values from doubles, the calls and their
// outcomes; their tables run on each arithmetic (support/numeric/arithmetic_kinds.h).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>

#include "errors/run_time_error.h"
#include "numeric/arithmetic.h"
#include "numeric/functions/functions.h"
#include "support/numeric/arithmetic_kinds.h"

namespace numeric {

inline void PrintTo(const Extended& value, std::ostream* out) {
    char text[32];
    std::snprintf(text, sizeof text, "%04X:%016llX", value.signExponent,
                  static_cast<unsigned long long>(value.significand));
    *out << text;
}

}  // namespace numeric

namespace function_test {

using numeric::Extended;
using numeric::makeExtended;

constexpr Extended plusZero{};
constexpr Extended minusZero = makeExtended(true, 0, 0);
constexpr Extended one = makeExtended(false, 0x3FFF, numeric::integerBit);
constexpr Extended plusInfinity = makeExtended(false, 0x7FFF, numeric::integerBit);
constexpr Extended minusInfinity = makeExtended(true, 0x7FFF, numeric::integerBit);
constexpr Extended quietNaN = makeExtended(false, 0x7FFF, 0xC000000000000001);
using numeric::indefinite;
// A nonzero exponent with a clear integer bit: not a number.
constexpr Extended unnormal = makeExtended(false, 0x3FFF, 0x4000000000000000);
constexpr Extended denormal = makeExtended(false, 0, 0x0000000000001234);
constexpr Extended halfPi = makeExtended(false, 0x3FFF, 0xC90FDAA22168C235);
constexpr Extended largestExtended = makeExtended(false, 0x7FFE, 0xFFFFFFFFFFFFFFFF);

// The exact extended value of a double; a denormal double becomes a normal extended value.
inline Extended fromDouble(double value) {
    const bool negative = std::signbit(value);
    if (value == 0) return negative ? minusZero : plusZero;
    if (std::isinf(value)) return negative ? minusInfinity : plusInfinity;
    if (std::isnan(value)) return quietNaN;
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);  // in [0.5, 1)
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    return makeExtended(negative, exponent - 1 + numeric::extendedBias, significand);
}

// The code of the run-time error that the action raises; nothing when it returns.
template <typename Action>
std::optional<std::uint16_t> raisedError(Action action) {
    try {
        action();
    } catch (const errors::RunTimeError& error) {
        return error.code();
    }
    return std::nullopt;
}

inline std::string hex(Extended value) {
    return testing::PrintToString(value);
}

enum class Function { pow, atan, log };

struct Call {
    Function function;
    Extended first;   // the base of pow, the argument of atan and log
    Extended second;  // the exponent of pow
};

inline Extended evaluate(numeric::Arithmetic& arithmetic, const Call& call) {
    switch (call.function) {
        case Function::pow:
            return numeric::pow(arithmetic, call.first, call.second);
        case Function::atan:
            return numeric::atan(arithmetic, call.first);
        case Function::log:
            return numeric::log(arithmetic, call.first);
    }
    return indefinite;
}

inline Call pow(Extended base, Extended exponent) {
    return {Function::pow, base, exponent};
}
inline Call pow(double base, double exponent) {
    return pow(fromDouble(base), fromDouble(exponent));
}
inline Call atan(Extended x) {
    return {Function::atan, x, {}};
}
inline Call atan(double x) {
    return atan(fromDouble(x));
}
inline Call log(Extended x) {
    return {Function::log, x, {}};
}
inline Call log(double x) {
    return log(fromDouble(x));
}

using testing_support::OnEachArithmetic;

}  // namespace function_test

#pragma once
// The fixed operands of the basic steps' benchmarks, one set for the rows of both arithmetics
// and for the rows of the x87 instructions alone, so that they can be set side by side:
// finite values from about 1e-30 to 1e30, both signs, full significands, the ordinary case.

#include <array>
#include <cmath>
#include <cstddef>
#include <random>

#include "numeric/extended.h"

namespace bench {

constexpr std::size_t operandCount = 1024;  // a power of two, for cheap wrapping
constexpr std::size_t wrap = operandCount - 1;

struct Operands {
    std::array<numeric::Extended, operandCount> extended;
    std::array<double, operandCount> doubles;
};

inline const Operands& basicOperands() {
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

// The second operand of the i-th pair.
constexpr std::size_t partner(std::size_t i) {
    return (i * 7 + 3) & wrap;
}

}  // namespace bench

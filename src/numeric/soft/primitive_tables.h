#pragma once
// Internal to the software transcendental primitives: their table-driven argument reductions
// and the polynomials on the reduced arguments. The values are generated with MPFR by
// tools/make_primitive_tables.cpp into primitive_tables.cpp; the sizes chosen here set how far
// each reduction goes, hence how many polynomial terms reach about 2^-96 relative.

#include <cstdint>

#include "numeric/soft/wide.h"

namespace numeric::soft {

// log2: m in [sqrt(1/2), sqrt(2)) is multiplied by c close to 1 / (1 + i/256), i the nearest
// 256th of m - 1, leaving |r| = |m c - 1| < 2^-8.4; the factors have 16 fraction bits, so m c is
// exact in the fixed point.
constexpr int logTableFirst = -75;
constexpr int logTableLast = 106;
constexpr int logTableSize = logTableLast - logTableFirst + 1;
constexpr std::uint32_t logReductionFactor(int i) {
    const auto divisor = static_cast<std::uint32_t>(256 + i);
    return ((std::uint32_t{1} << 24) + divisor / 2) / divisor;
}
extern const WideFloat log2ReductionTable[logTableSize];  // -log2(factor / 2^16)
// Terms to r^10: the first one left out is below 2^-96 of the sum.
constexpr int log2Degree = 10;
constexpr int log2WideTerms = 5;                      // the rest add at most r^5 * 2^-60 = 2^-102
extern const Fixed log2Coefficients[log2Degree + 1];  // log2(1 + r) / r

// 2^f: f = j/128 + g with |g| <= 1/256, for |f| <= 1.
constexpr int exp2TableStepBits = 7;
constexpr int exp2TableHalf = 1 << exp2TableStepBits;
constexpr int exp2TableSize = 2 * exp2TableHalf + 1;
extern const WideFloat exp2Table[exp2TableSize];        // 2^(j/128), j = -128..128
extern const WideFloat exp2Minus1Table[exp2TableSize];  // 2^(j/128) - 1
// Terms to g^8: the first one left out is below 2^-98 of the sum.
constexpr int exp2Degree = 8;
constexpr int exp2WideTerms = 5;                      // the rest add at most g^5 * 2^-60 = 2^-100
extern const Fixed exp2Coefficients[exp2Degree + 1];  // (2^g - 1) / g

// arctan: atan(q) = atan(k/256) + atan(t) with |t| <= 2^-8.
constexpr int arctanTableStepBits = 8;
constexpr int arctanTableSize = (1 << arctanTableStepBits) + 1;
extern const WideFloat arctanTable[arctanTableSize];  // atan(k/256), k = 0..256
// Terms to u^5, u = t^2: the first one left out is below 2^-99 of the sum.
constexpr int arctanDegree = 5;
constexpr int arctanWideTerms = 3;  // the rest add at most u^3 * 2^-60 = 2^-108
extern const Fixed arctanCoefficients[arctanDegree + 1];  // atan(t) / t as a series in u

}  // namespace numeric::soft

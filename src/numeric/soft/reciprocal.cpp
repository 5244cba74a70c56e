#include "numeric/soft/reciprocal.h"

#include <array>

namespace numeric::soft {

namespace {

constexpr std::array<std::uint16_t, 256> seeds = [] {
    std::array<std::uint16_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        const std::uint32_t divisor = 513 + 2 * i;  // 2 * (256.5 + i)
        table[i] = static_cast<std::uint16_t>(((std::uint32_t{1} << 25) + divisor / 2) / divisor);
    }
    return table;
}();

// One Newton step v' = v + v (1 - d v) on 64 bits: d = d64 / 2^63, v = v64 / 2^63.
std::uint64_t refine(std::uint64_t d64, std::uint64_t v64) {
    const auto error = static_cast<__int128>((uint128{1} << 126) - uint128{d64} * v64);
    const auto step = (static_cast<__int128>(v64) * static_cast<std::int64_t>(error >> 62)) >> 64;
    return static_cast<std::uint64_t>(static_cast<__int128>(v64) + step);
}

}  // namespace

std::uint32_t reciprocalSeed(std::uint64_t significand) {
    return seeds[(significand >> 55) & 0xFF];
}

WideFloat reciprocal(WideFloat value) {
    const uint128 d = value.significand;
    const auto high = static_cast<std::uint64_t>(d >> 64);
    const auto low = static_cast<std::uint64_t>(d);
    // 9, 18, 36 and then the 62 or so bits that 64-bit steps can hold.
    std::uint64_t v = std::uint64_t{reciprocalSeed(high)} << 47;
    for (int i = 0; i < 3; ++i) v = refine(high, v);
    // The last step on the whole 128-bit d: v = v128 / 2^127.
    const uint128 product = uint128{high} * v + ((uint128{low} * v) >> 64);
    const auto error = static_cast<__int128>((uint128{1} << 126) - product);  // below 2^68
    const auto step = (static_cast<__int128>(v) * (error >> 6)) >> 56;
    const auto v128 = static_cast<uint128>((static_cast<__int128>(v) << 64) + step);
    const int shift = countLeadingZeros128(v128);
    return {v128 << shift, -value.exponent - shift, value.negative};
}

}  // namespace numeric::soft

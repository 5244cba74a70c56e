/*
 * Builds random operands by choosing a pattern, then assembling sign, biased exponent and
 * significand separately. The extended generators share the same fraction and exponent recipes and
 * divert some draws to special encodings, while the double generator packs its own bit fields.
 * Pairs start from one operand and often derive the second from it, so that sums cancel and
 * products or quotients land near a limit. Each draw advances one shared engine, so adding or
 * removing a draw changes the operands that follow.
 */
#include "support/numeric/edge_biased_operands.h"

#include <bit>

namespace numeric::testing {

namespace {
constexpr std::uint64_t fractionBits = ~integerBit;
constexpr std::uint64_t quietBit = std::uint64_t{1} << 62;
}  // namespace

// The integer bit stays clear in every pattern; callers OR it in for a normal number or leave it
// out for denormals and unsupported encodings.
std::uint64_t EdgeBiasedOperands::fraction() {
    switch (below(6)) {
        case 0:
            return bits() & fractionBits;
        case 1:
            return bits() & bits() & bits() & fractionBits;  // sparse: exact results, ties
        case 2:
            return fractionBits - (bits() & 0xFF);  // just below a power of two
        case 3:
            return bits() & 0xFF;  // just above one
        case 4:
            // A double keeps 53 of the 64 significand bits, so the low 11 are rounded off, and
            // 0x400 is exactly half of their range.
            return (bits() & fractionBits & ~std::uint64_t{0x7FF}) | 0x400;  // a double's tie
        default:
            return (bits() & fractionBits) << below(64) & fractionBits;
    }
}

int EdgeBiasedOperands::exponent() {
    switch (below(6)) {
        case 0:
            return 1 + below(extendedMaxExponent - 1);
        case 1:
            return 1 + below(140);  // near underflow
        case 2:
            return extendedMaxExponent - 1 - below(140);  // near overflow
        case 3:
            // Spans 0x3BC0 to 0x3C07: a double's smallest denormal sits at 0x3BCD and its smallest
            // normal at 0x3C01, so both borders are crossed.
            return 0x3BC0 + below(0x48);  // a double's denormals
        case 4:
            return 0x43F0 + below(0x18);  // a double's overflow
        default:
            return extendedBias - 70 + below(140);  // near one
    }
}

Extended EdgeBiasedOperands::special() {
    const bool negative = sign();
    switch (below(9)) {
        case 0:
            return makeExtended(negative, 0, 0);
        case 1:
            return makeExtended(negative, 0, fraction() >> below(64));  // denormal
        case 2:
            return makeExtended(negative, 0, integerBit | fraction());  // pseudo-denormal
        case 3:
            return makeExtended(negative, extendedMaxExponent, integerBit);
        case 4:
            return makeExtended(negative, extendedMaxExponent,
                                integerBit | quietBit | (bits() & 3));
        case 5:
            // The quiet bit is masked off for a signalling NaN, and the final 1 keeps the fraction
            // from being zero, which would encode infinity.
            return makeExtended(negative, extendedMaxExponent,
                                integerBit | (bits() & (quietBit - 1)) | 1);
        case 6:
            return makeExtended(negative, exponent(), fraction());  // unnormal
        case 7:
            return makeExtended(negative, extendedMaxExponent, bits() & fractionBits);
        default:
            return makeExtended(negative, extendedMaxExponent,
                                integerBit | (bits() & fractionBits));
    }
}

Extended EdgeBiasedOperands::any() {
    if (chance(15)) return special();
    return makeExtended(sign(), exponent(), integerBit | fraction());
}

// The biased exponent at which a product or quotient lands: just below the smallest normal,
// just below overflow, or near one.
int EdgeBiasedOperands::landing() {
    switch (below(3)) {
        case 0:
            return 1 - below(2);
        case 1:
            return extendedMaxExponent - below(2);
        default:
            return extendedBias + below(3) - 1;
    }
}

Extended EdgeBiasedOperands::related(Extended a) {
    const int exponentA = a.biasedExponent();
    const auto clamped = [&](int e) {
        // An exponent outside the normal range falls back to that of a, which may itself be 0 or
        // the maximum when a is special.
        return e < 1 || e > extendedMaxExponent - 1 ? exponentA : e;
    };
    const auto near = [&](int distance) { return clamped(exponentA + distance); };
    const int jitter = static_cast<int>(bits() & 7) - 3;
    switch (below(9)) {
        case 0:
            return negate(a);  // exact cancellation
        case 1: {              // cancellation of most bits
            Extended b = negate(a);
            b.significand ^= bits() & 0xFFFF;
            return b;
        }
        case 2:
            return makeExtended(sign(), near(below(141) - 70), integerBit | fraction());
        case 3:
            return makeExtended(sign(), near(-63 - below(4)), a.significand);  // add ties
        case 4:
            return makeExtended(sign(), exponent(), integerBit | (bits() & bits() & bits()));
        case 5: {  // a product that rounds to a power of two, or just misses it
            const std::uint64_t significand = a.significand | integerBit;
            // Forcing the integer bit keeps the divisor nonzero, and the minus 1 keeps the
            // quotient in 64 bits: for 2^63 it gives 2^64 - 1, where 2^127 would give 2^64.
            const auto reciprocal = static_cast<std::uint64_t>(
                ((static_cast<unsigned __int128>(1) << 127) - 1) / significand);
            // Multiplying adds biased exponents and subtracts one bias: with exponent 5 in a and a
            // landing of 1, this gives 0x3FFB, and 5 + 0x3FFB - 0x3FFF is 1.
            return makeExtended(sign(), clamped(landing() + extendedBias - exponentA),
                                (reciprocal + jitter) | integerBit);
        }
        case 6:  // a quotient that rounds to a power of two, or just misses it
            return makeExtended(sign(), clamped(exponentA + extendedBias - landing()),
                                (a.significand + jitter) | integerBit);
        case 7:
            // Mirrors the exponent of a around the bias, give or take 2: 0x4009 becomes about
            // 0x3FF5.
            return makeExtended(sign(), near(2 * (extendedBias - exponentA) + below(5) - 2),
                                integerBit | fraction());  // products near one
        default:
            return a;  // doubling near overflow, cancellation when subtracted
    }
}

std::pair<Extended, Extended> EdgeBiasedOperands::pair() {
    const Extended a = any();
    const Extended b = chance(40) ? any() : related(a);
    // Swapping matters for subtraction and division, where the derived operand must also come
    // first.
    return chance(50) ? std::pair{a, b} : std::pair{b, a};
}

double EdgeBiasedOperands::anyDouble() {
    const std::uint64_t sign = bits() & (std::uint64_t{1} << 63);
    const std::uint64_t fraction = bits() >> 12 >> below(52);
    std::uint64_t exponent = bits() & 0x7FF;
    if (chance(25)) exponent = 0;
    // Drawn after the zero exponent, so it overrides that choice when both hit.
    if (chance(20)) exponent = 0x7FF;
    return std::bit_cast<double>(sign | exponent << 52 | fraction);
}

Extended EdgeBiasedOperands::nearDoubleRange() {
    if (chance(10)) return special();
    const int e = chance(50) ? 0x3BC0 + below(0x48) : 0x43F0 + below(0x18);
    return makeExtended(sign(), chance(10) ? exponent() : e, integerBit | fraction());
}

std::pair<Extended, Extended> EdgeBiasedOperands::scaleOperands() {
    const Extended value = any();
    if (chance(15)) return {value, special()};
    // Counts of every size: within the range, beyond it, fractional, huge.
    const int power = chance(70) ? below(17) : below(80);
    const Extended count = makeExtended(sign(), extendedBias + power, integerBit | fraction());
    return {value,
            chance(5) ? makeExtended(sign(), extendedBias - 1 - below(5), integerBit) : count};
}

Extended EdgeBiasedOperands::nearIntegers() {
    if (chance(10)) return special();
    const int power = below(70) - 3;  // from below one half to beyond 2^63
    std::uint64_t significand = integerBit | fraction();
    if (chance(30) && power >= 0 && power < 63) {  // an exact half
        // Clears the bits below the units bit and sets the one just under it: with power 1 the
        // result is 2.5 or 3.5. At power 63 the units bit is the lowest, leaving no room for a
        // half.
        significand = (significand & ~((integerBit >> power) - 1)) | (integerBit >> (power + 1));
    }
    return makeExtended(sign(), extendedBias + power, significand);
}

}  // namespace numeric::testing

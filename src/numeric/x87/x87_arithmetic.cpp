#include "numeric/x87/x87_arithmetic.h"

#ifdef ARCSINE_HAS_X87

#include <bit>

namespace numeric {

// The unit's flags stay set between steps: clearing them costs more than most steps (FNCLEX
// takes about 60 ns once a flag is set), and most steps raise only flags the arithmetic holds
// already, which changes nothing. The unit serves this arithmetic alone, so while every flag
// set in it is held by the arithmetic, the status word after a step shows the step's own
// flags and those held: signalling it signals the step's. Only when the arithmetic lets go
// of flags (cleared, or reported as an error) are the unit's cleared, before its next step.
// Each step leaves the register stack empty.

namespace {

// What one pass of a step's instructions gives: the result and the status word after them.
template <class Value>
struct Pass {
    Value value;
    std::uint16_t status;
};

// Two operands, one result: the operation sees a in st(0) and b in st(1).
#define X87_BINARY(instructions)                                                      \
    return run([&] {                                                                  \
        Pass<Extended> pass;                                                          \
        asm volatile("fldt %[b]\n\tfldt %[a]\n\t" instructions "\n\tfnstsw %[status]" \
                     : [result] "=m"(pass.value), [status] "=a"(pass.status)          \
                     : [a] "m"(a), [b] "m"(b)                                         \
                     : "st", "st(1)");                                                \
        return pass;                                                                  \
    })

// A basic operation: operands that leave it only the precision flag to raise, held already,
// spare it the status word.
#define X87_BASIC(instructions)                                       \
    if (quiet(a) && quiet(b) && signalsNothing(precisionException)) { \
        Extended result;                                              \
        asm volatile("fldt %[b]\n\tfldt %[a]\n\t" instructions        \
                     : [result] "=m"(result)                          \
                     : [a] "m"(a), [b] "m"(b)                         \
                     : "st", "st(1)");                                \
        return fieldwise(result);                                     \
    }                                                                 \
    X87_BINARY(instructions)

// One operand, one result in st(0).
#define X87_UNARY(instructions)                                                                 \
    return run([&] {                                                                            \
        Pass<Extended> pass;                                                                    \
        asm volatile("fldt %[value]\n\t" instructions "\n\tfstpt %[result]\n\tfnstsw %[status]" \
                     : [result] "=m"(pass.value), [status] "=a"(pass.status)                    \
                     : [value] "m"(value)                                                       \
                     : "st");                                                                   \
        return pass;                                                                            \
    })

// A normal value with an exponent of magnitude below 2^12: a sum, difference, product or
// quotient of two of them is normal and far from overflow, so the step can raise the
// precision flag and no other.
bool quiet(Extended value) {
    const unsigned exponent = value.biasedExponent();
    return exponent - (extendedBias - 0x1000) < 0x2000 && (value.significand & integerBit) != 0;
}

// An extended value read back field by field after FSTP: a load of the padding beside the
// exponent would wait for the store instead of taking its bytes.
template <class Value>
Value fieldwise(const Value& stored) {
    return stored;
}
template <>
Extended fieldwise(const Extended& stored) {
    return {stored.significand, stored.signExponent};
}

Extended loaded(double number) {
    Extended result;
    asm volatile("fldl %1\n\tfstpt %0" : "=m"(result) : "m"(number) : "st");
    return fieldwise(result);
}

std::uint16_t unitStatus() {
    std::uint16_t status;
    asm volatile("fnstsw %0" : "=a"(status));
    return status;
}

// Loading a double with an exponent field neither 0 nor all ones is exact and raises nothing.
bool isNormal(double number) {
    const std::uint64_t field = (std::bit_cast<std::uint64_t>(number) >> 52) & 0x7FF;
    return field - 1 < 0x7FE;
}

}  // namespace

template <class Instructions>
auto X87Arithmetic::run(Instructions instructions) {
    if (!unitFlagsHeld_) [[unlikely]] {
        asm volatile("fnclex");
        unitFlagsHeld_ = true;
    }
    auto pass = instructions();
    if (!signalsNothing(pass.status)) [[unlikely]] {
        // A reported error takes its flag off the arithmetic's and leaves it in the unit's.
        unitFlagsHeld_ = false;
        signal(pass.status);
        unitFlagsHeld_ = true;
    }
    return fieldwise(pass.value);
}

void X87Arithmetic::reset() {
    asm volatile("fninit");  // an empty register stack and clear flags
    Arithmetic::reset();     // its clearing lets go of the unit's flags
    unitFlagsHeld_ = true;   // but FNINIT left the unit none
}

void X87Arithmetic::clearExceptions() {
    Arithmetic::clearExceptions();
    unitFlagsHeld_ = false;
}

void X87Arithmetic::setControlWord(std::uint16_t word) {
    Arithmetic::setControlWord(word);
    // Precision and rounding as the word says; every exception masked in the hardware. The
    // unit's flags stay held: FLDCW changes none, and a held flag that the new word unmasks is
    // reported by the next step, which finds it among the held ones (signalsNothing).
    const std::uint16_t hardware = word | allExceptions;
    asm volatile("fldcw %0" : : "m"(hardware));
}

Extended X87Arithmetic::load(double number) {
    if (isNormal(number) && signalsNothing(0)) return loaded(number);
    return run([&] { return Pass<Extended>{loaded(number), unitStatus()}; });
}

// Each popping form leaves a op b alone in st(0): the assembler's fsubp and fdivp are the
// reversed FSUBRP and FDIVRP of the Intel manuals, st(1) = st(0) op st(1).
Extended X87Arithmetic::add(Extended a, Extended b) {
    X87_BASIC("faddp\n\tfstpt %[result]");
}
Extended X87Arithmetic::subtract(Extended a, Extended b) {
    X87_BASIC("fsubp\n\tfstpt %[result]");
}
Extended X87Arithmetic::multiply(Extended a, Extended b) {
    X87_BASIC("fmulp\n\tfstpt %[result]");
}
Extended X87Arithmetic::divide(Extended a, Extended b) {
    X87_BASIC("fdivp\n\tfstpt %[result]");
}
// FSCALE keeps both registers: st(0) = a * 2^trunc(b).
Extended X87Arithmetic::scale(Extended a, Extended b) {
    X87_BINARY("fscale\n\tfstpt %[result]\n\tfstp %%st(0)");
}
// FYL2X and FPATAN consume both registers: st(1) op st(0), popped into st(0).
Extended X87Arithmetic::yLog2X(Extended y, Extended x) {
    const Extended a = x, b = y;
    X87_BINARY("fyl2x\n\tfstpt %[result]");
}
Extended X87Arithmetic::arctanQuotient(Extended y, Extended x) {
    const Extended a = x, b = y;
    X87_BINARY("fpatan\n\tfstpt %[result]");
}

Extended X87Arithmetic::exp2Minus1(Extended value) {
    X87_UNARY("f2xm1");
}
Extended X87Arithmetic::roundToInteger(Extended value) {
    X87_UNARY("frndint");
}

Comparison X87Arithmetic::compareExtended(Extended a, Extended b) {
    const std::uint16_t status = run([&] {
        Pass<std::uint16_t> pass;
        asm volatile("fldt %2\n\tfldt %1\n\tfcompp\n\tfnstsw %0"
                     : "=a"(pass.status)
                     : "m"(a), "m"(b)
                     : "st", "st(1)");
        pass.value = pass.status;
        return pass;
    });
    // C3 (bit 14) equal, C0 (bit 8) st(0) < st(1); an unordered result raised invalid above.
    if (status & 0x4000) return Comparison::equal;
    return (status & 0x0100) ? Comparison::less : Comparison::greater;
}

double X87Arithmetic::store(Extended value) {
    return run([&] {
        Pass<double> pass;
        asm volatile("fldt %2\n\tfstpl %0\n\tfnstsw %1"
                     : "=m"(pass.value), "=a"(pass.status)
                     : "m"(value)
                     : "st");
        return pass;
    });
}

}  // namespace numeric

#endif

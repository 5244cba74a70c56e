#include "numeric/x87/x87_arithmetic.h"

#ifdef ARCSINE_HAS_X87

namespace numeric {

// Each step clears the unit's flags first, so that the status word read after its instructions
// shows the step's own flags, whatever ran on the unit before; the arithmetic adds them to the
// flags it keeps. Each step leaves the register stack empty.

// A step's instructions, which take the named inputs and store [result], between clearing the
// flags and reading the status word; the flags read are signalled before the result is returned.
#define X87_STEP(Result, instructions, ...)                       \
    Result result;                                                \
    std::uint16_t status;                                         \
    asm volatile("fnclex\n\t" instructions "\n\tfnstsw %[status]" \
                 : [result] "=m"(result), [status] "=a"(status)   \
                 : __VA_ARGS__                                    \
                 : "st", "st(1)");                                \
    signal(status);                                               \
    return result

// Two operands, one result: the operation sees a in st(0) and b in st(1).
#define X87_BINARY(instructions) \
    X87_STEP(Extended, "fldt %[b]\n\tfldt %[a]\n\t" instructions, [a] "m"(a), [b] "m"(b))

// One operand, one result in st(0).
#define X87_UNARY(instructions) \
    X87_STEP(Extended, "fldt %[value]\n\t" instructions "\n\tfstpt %[result]", [value] "m"(value))

void X87Arithmetic::reset() {
    asm volatile("fninit");  // an empty register stack and clear flags
    Arithmetic::reset();
}

void X87Arithmetic::setControlWord(std::uint16_t word) {
    Arithmetic::setControlWord(word);
    // Precision and rounding as the word says; every exception masked in the hardware.
    const std::uint16_t hardware = word | allExceptions;
    asm volatile("fldcw %0" : : "m"(hardware));
}

Extended X87Arithmetic::load(double number) {
    X87_STEP(Extended, "fldl %[number]\n\tfstpt %[result]", [number] "m"(number));
}

// Each popping form leaves a op b alone in st(0): the assembler's fsubp and fdivp are the
// reversed FSUBRP and FDIVRP of the Intel manuals, st(1) = st(0) op st(1).
Extended X87Arithmetic::add(Extended a, Extended b) {
    X87_BINARY("faddp\n\tfstpt %[result]");
}
Extended X87Arithmetic::subtract(Extended a, Extended b) {
    X87_BINARY("fsubp\n\tfstpt %[result]");
}
Extended X87Arithmetic::multiply(Extended a, Extended b) {
    X87_BINARY("fmulp\n\tfstpt %[result]");
}
Extended X87Arithmetic::divide(Extended a, Extended b) {
    X87_BINARY("fdivp\n\tfstpt %[result]");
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
    std::uint16_t status;
    asm volatile("fnclex\n\tfldt %[b]\n\tfldt %[a]\n\tfcompp\n\tfnstsw %[status]"
                 : [status] "=a"(status)
                 : [a] "m"(a), [b] "m"(b)
                 : "st", "st(1)");
    signal(status);
    // C3 (bit 14) equal, C0 (bit 8) st(0) < st(1); an unordered result raised invalid above.
    if (status & 0x4000) return Comparison::equal;
    return (status & 0x0100) ? Comparison::less : Comparison::greater;
}

double X87Arithmetic::store(Extended value) {
    X87_STEP(double, "fldt %[value]\n\tfstpl %[result]", [value] "m"(value));
}

}  // namespace numeric

#endif

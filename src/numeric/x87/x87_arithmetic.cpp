#include "numeric/x87/x87_arithmetic.h"

#ifdef ARCSINE_HAS_X87

namespace numeric {

// Each step clears the hardware flags first, so that the flags read afterwards are the step's
// own, whatever other code did to the unit in between; the step leaves the register stack empty.

namespace {

// Two operands, one result: the operation sees a in st(0) and b in st(1).
#define X87_BINARY(instructions)     \
    Extended result;                 \
    std::uint16_t status;            \
    asm volatile(                    \
        "fnclex\n\t"                 \
        "fldt %3\n\t"                \
        "fldt %2\n\t" instructions   \
        "\n\t"                       \
        "fnstsw %1"                  \
        : "=m"(result), "=a"(status) \
        : "m"(a), "m"(b)             \
        : "st", "st(1)");            \
    signal(status);                  \
    return result

// One operand, one result in st(0).
#define X87_UNARY(instructions)      \
    Extended result;                 \
    std::uint16_t status;            \
    asm volatile(                    \
        "fnclex\n\t"                 \
        "fldt %2\n\t" instructions   \
        "\n\t"                       \
        "fstpt %0\n\t"               \
        "fnstsw %1"                  \
        : "=m"(result), "=a"(status) \
        : "m"(value)                 \
        : "st");                     \
    signal(status);                  \
    return result

}  // namespace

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

void X87Arithmetic::clearExceptions() {
    Arithmetic::clearExceptions();
    asm volatile("fnclex");
}

Extended X87Arithmetic::load(double number) {
    Extended result;
    std::uint16_t status;
    asm volatile("fnclex\n\tfldl %2\n\tfstpt %0\n\tfnstsw %1"
                 : "=m"(result), "=a"(status)
                 : "m"(number)
                 : "st");
    signal(status);
    return result;
}

// The operation's result is in st(0) and b in st(1): store one, drop the other.
Extended X87Arithmetic::add(Extended a, Extended b) {
    X87_BINARY("fadd %%st(1), %%st\n\tfstpt %0\n\tfstp %%st(0)");
}
Extended X87Arithmetic::subtract(Extended a, Extended b) {
    X87_BINARY("fsub %%st(1), %%st\n\tfstpt %0\n\tfstp %%st(0)");
}
Extended X87Arithmetic::multiply(Extended a, Extended b) {
    X87_BINARY("fmul %%st(1), %%st\n\tfstpt %0\n\tfstp %%st(0)");
}
Extended X87Arithmetic::divide(Extended a, Extended b) {
    X87_BINARY("fdiv %%st(1), %%st\n\tfstpt %0\n\tfstp %%st(0)");
}
// FSCALE keeps both registers: st(0) = a * 2^trunc(b).
Extended X87Arithmetic::scale(Extended a, Extended b) {
    X87_BINARY("fscale\n\tfstpt %0\n\tfstp %%st(0)");
}
// FYL2X and FPATAN consume both registers: st(1) op st(0), popped into st(0).
Extended X87Arithmetic::yLog2X(Extended y, Extended x) {
    const Extended a = x, b = y;
    X87_BINARY("fyl2x\n\tfstpt %0");
}
Extended X87Arithmetic::arctanQuotient(Extended y, Extended x) {
    const Extended a = x, b = y;
    X87_BINARY("fpatan\n\tfstpt %0");
}

Extended X87Arithmetic::exp2Minus1(Extended value) {
    X87_UNARY("f2xm1");
}
Extended X87Arithmetic::roundToInteger(Extended value) {
    X87_UNARY("frndint");
}

Comparison X87Arithmetic::compareExtended(Extended a, Extended b) {
    std::uint16_t status;
    asm volatile("fnclex\n\tfldt %2\n\tfldt %1\n\tfcompp\n\tfnstsw %0"
                 : "=a"(status)
                 : "m"(a), "m"(b)
                 : "st", "st(1)");
    signal(status);
    // C3 (bit 14) equal, C0 (bit 8) st(0) < st(1); an unordered result raised invalid above.
    if (status & 0x4000) return Comparison::equal;
    return (status & 0x0100) ? Comparison::less : Comparison::greater;
}

double X87Arithmetic::store(Extended value) {
    double result;
    std::uint16_t status;
    asm volatile("fnclex\n\tfldt %2\n\tfstpl %0\n\tfnstsw %1"
                 : "=m"(result), "=a"(status)
                 : "m"(value)
                 : "st");
    signal(status);
    return result;
}

}  // namespace numeric

#endif

#pragma once
// The floating-point control word and exception flags, in the 8087 layout.

#include <cstdint>

namespace numeric {

// Exception flag bits; the mask bits of the control word have the same positions.
enum ExceptionFlag : std::uint16_t {
    invalidOperation = 0x01,
    denormalOperand = 0x02,
    zeroDivide = 0x04,
    overflowException = 0x08,
    underflowException = 0x10,
    precisionException = 0x20,
};
constexpr std::uint16_t allExceptions = 0x3F;
// The exceptions that can become run-time errors; the others only set their flags.
constexpr std::uint16_t reportableExceptions = invalidOperation | zeroDivide | overflowException;

// In force for the whole run: invalid operation, zero divide and overflow reported; 64-bit
// significand; round to nearest, ties to even; affine infinity.
constexpr std::uint16_t runControlWord = 0x1332;

// The word of the steps that must round as the run's word does whatever word the caller has
// installed (the scaling of the number texts, the run-time functions): 64-bit significand,
// rounding to nearest, affine infinity, and the caller's exception masks.
constexpr std::uint16_t precisionWord(std::uint16_t callerWord) {
    return 0x1300 | (callerWord & 0x00FF);
}

}  // namespace numeric

// Arbitrary bytes as a typed line, converted item after item as the prompted input does. The
// conversion must stay inside the line, raise nothing but errors 6 and 13, and give the same
// outcome on the integer steps and on the x87 steps; so must the display form of each value.
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "console/input/number_conversion.h"
#include "console/output/display_form.h"
#include "errors/run_time_error.h"
#include "numeric/soft/soft_arithmetic.h"
#include "numeric/x87/x87_arithmetic.h"

namespace {

constexpr std::size_t longestLine = 255;

#ifdef ARCSINE_HAS_X87
numeric::X87Arithmetic arithmetic;
#else
numeric::SoftArithmetic arithmetic;
#endif

struct Outcome {
    console::ConvertedNumber number;
    std::uint16_t error = 0;
};

Outcome convert(const char* line, std::size_t start, numeric::StepPath path) {
    try {
        return {console::convertNumber(arithmetic, line, start, path)};
    } catch (const errors::RunTimeError& error) {
        if (error.code() != errors::overflow && error.code() != errors::typeMismatch) std::abort();
        return {{}, error.code()};
    }
}

void check(bool condition) {
    if (!condition) std::abort();
}

void checkDisplayForm(double value) {
    char fast[console::displayFormCapacity];
    char steps[console::displayFormCapacity];
    const std::size_t length = console::displayForm(arithmetic, value, fast);
    check(length ==
          console::displayForm(arithmetic, value, steps, numeric::StepPath::arithmeticSteps));
    check(std::memcmp(fast, steps, length) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    arithmetic.reset();
    // The line buffer holds at most 255 characters and its 0 byte, here at the very end so
    // that a read past it is caught.
    const std::size_t length = size < longestLine ? size : longestLine;
    char* line = new char[length + 1];
    std::memcpy(line, data, length);
    line[length] = 0;
    const std::size_t characters = std::strlen(line);

    std::size_t start = 0;
    for (;;) {
        const Outcome fast = convert(line, start, numeric::StepPath::integerSteps);
        const Outcome steps = convert(line, start, numeric::StepPath::arithmeticSteps);
        check(fast.error == steps.error);
        if (fast.error != 0) break;
        check(std::bit_cast<std::uint64_t>(fast.number.value) ==
              std::bit_cast<std::uint64_t>(steps.number.value));
        check(fast.number.end == steps.number.end &&
              fast.number.terminator == steps.number.terminator);
        check(fast.number.notInt32 == steps.number.notInt32);
        check(fast.number.notInt16 == steps.number.notInt16);
        check(fast.number.end > start || fast.number.terminator == 0);
        check(fast.number.end <= characters);
        checkDisplayForm(fast.number.value);
        if (fast.number.terminator != ',') break;
        start = fast.number.end;
    }
    check(arithmetic.controlWord() == numeric::runControlWord);
    delete[] line;
    return 0;
}

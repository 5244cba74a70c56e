// Arbitrary bytes as a typed line, converted item after item as the prompted input does. The
// conversion must stay inside the line, raise nothing but errors 6 and 13, and give the same
// outcome on the x87 unit and on the software arithmetic; so must the display form of each
// value. Without an x87 unit each item is converted and shown on the software arithmetic.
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

numeric::SoftArithmetic soft;
#ifdef ARCSINE_HAS_X87
numeric::X87Arithmetic x87;
numeric::Arithmetic& reference = x87;
#else
numeric::Arithmetic& reference = soft;  // the only arithmetic: compared with itself
#endif

struct Outcome {
    console::ConvertedNumber number;
    std::uint16_t error = 0;
};

Outcome convert(numeric::Arithmetic& arithmetic, const char* line, std::size_t start) {
    try {
        return {console::convertNumber(arithmetic, line, start)};
    } catch (const errors::RunTimeError& error) {
        if (error.code() != errors::overflow && error.code() != errors::typeMismatch) std::abort();
        return {{}, error.code()};
    }
}

void check(bool condition) {
    if (!condition) std::abort();
}

void checkDisplayForm(double value) {
    char hardware[console::displayFormCapacity];
    char software[console::displayFormCapacity];
    const std::size_t length = console::displayForm(reference, value, hardware);
    check(length == console::displayForm(soft, value, software));
    check(std::memcmp(hardware, software, length) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    reference.reset();
    soft.reset();
    // The line buffer holds at most 255 characters and its 0 byte, here at the very end so
    // that a read past it is caught.
    const std::size_t length = size < longestLine ? size : longestLine;
    char* line = new char[length + 1];
    std::memcpy(line, data, length);
    line[length] = 0;
    const std::size_t characters = std::strlen(line);

    std::size_t start = 0;
    for (;;) {
        const Outcome hardware = convert(reference, line, start);
        const Outcome software = convert(soft, line, start);
        check(hardware.error == software.error);
        if (hardware.error != 0) break;
        const console::ConvertedNumber& number = hardware.number;
        check(std::bit_cast<std::uint64_t>(number.value) ==
              std::bit_cast<std::uint64_t>(software.number.value));
        check(number.end == software.number.end && number.terminator == software.number.terminator);
        check(number.notInt32 == software.number.notInt32);
        check(number.notInt16 == software.number.notInt16);
        check(number.end > start || number.terminator == 0);
        check(number.end <= characters);
        checkDisplayForm(number.value);
        if (number.terminator != ',') break;
        start = number.end;
    }
    check(reference.controlWord() == numeric::runControlWord);
    check(soft.controlWord() == numeric::runControlWord);
    delete[] line;
    return 0;
}

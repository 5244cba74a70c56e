#include "numeric/arithmetic.h"

#include "errors/run_time_error.h"

namespace numeric {

void Arithmetic::reset() {
    clearExceptions();
    setControlWord(runControlWord);
}

void Arithmetic::setControlWord(std::uint16_t word) {
    controlWord_ = word;
}

void Arithmetic::signal(std::uint16_t raised) {
    flags_ |= raised & allExceptions;
    const std::uint16_t reported = flags_ & ~controlWord_ & reportableExceptions;
    if (reported == 0) return;
    // A reported exception is delivered once: a caller that catches the error goes on with
    // clean flags.
    flags_ &= ~reported;
    if (reported & invalidOperation) errors::raiseError(errors::overflow);
    if (reported & zeroDivide) errors::raiseError(errors::divisionByZero);
    if (reported & overflowException) errors::raiseError(errors::overflow);
}

}  // namespace numeric

#include "errors/run_time_error.h"
#include "numeric/functions/function_call.h"

namespace numeric::functions {

namespace {

constexpr std::uint16_t functionMasks = overflowException | underflowException | precisionException;

// A failure becomes an error only when the caller's word reports the exception it stands for:
// invalid operation for a domain failure, overflow for a pole or an overflow.
bool reported(MathFailure failure, std::uint16_t callerWord) {
    switch (failure) {
        case MathFailure::none:
            return false;
        case MathFailure::domainFailure:
            return (callerWord & invalidOperation) == 0;
        case MathFailure::singularityFailure:
        case MathFailure::overflowFailure:
            return (callerWord & overflowException) == 0;
    }
    return false;
}

std::uint16_t errorCode(MathFailure failure) {
    return failure == MathFailure::overflowFailure ? errors::overflow : errors::illegalFunctionCall;
}

}  // namespace

FunctionFrame::FunctionFrame(Arithmetic& arithmetic)
    : arithmetic_(arithmetic), callerWord_(arithmetic.controlWord()) {
    arithmetic_.setControlWord(precisionWord(callerWord_) | functionMasks);
}

Extended FunctionFrame::finish(const Outcome& outcome) {
    // The caller's word comes back on the error path too, so that a caller that catches the
    // error goes on with the arithmetic as it left it.
    arithmetic_.setControlWord(callerWord_);
    arithmetic_.clearExceptions();
    if (reported(outcome.failure, callerWord_)) errors::raiseError(errorCode(outcome.failure));
    return outcome.value;
}

}  // namespace numeric::functions

#include "errors/run_time_error.h"
#include "numeric/functions/function_call.h"

namespace numeric::functions {

namespace {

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

Extended callResult(Arithmetic& arithmetic, const Outcome& outcome) {
    arithmetic.clearExceptions();
    if (reported(outcome.failure, arithmetic.controlWord())) {
        errors::raiseError(errorCode(outcome.failure));
    }
    return outcome.value;
}

}  // namespace numeric::functions

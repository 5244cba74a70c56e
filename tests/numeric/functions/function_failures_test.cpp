// Failures of pow, atan and log and the control-word frame around every call: a failure raises
// its run-time error only when the caller's word reports the exception it stands for, and every
// call gives the caller back its word with clear flags.

#include <optional>
#include <vector>

#include "numeric/functions/function_call.h"
#include "support/numeric/functions/function_test_support.h"

namespace function_test {
namespace {

constexpr std::uint16_t illegalFunctionCall = errors::illegalFunctionCall;
constexpr std::uint16_t overflow = errors::overflow;

constexpr std::uint16_t invalidMasked = numeric::runControlWord | numeric::invalidOperation;
constexpr std::uint16_t overflowMasked = numeric::runControlWord | numeric::overflowException;

struct FailureCase {
    const char* name;
    Call call;
    std::uint16_t error;
    std::uint16_t callerWord = numeric::runControlWord;
};

const std::vector<FailureCase> failureCases = {
    // Domain failures: error 5.
    {"pow_minus_eight_to_third", pow(-8.0, 1.0 / 3), illegalFunctionCall},
    {"pow_minus_two_to_half", pow(-2.0, 0.5), illegalFunctionCall},
    {"pow_minus_two_to_2_pow_64", pow(-2.0, 0x1p64), illegalFunctionCall},
    {"pow_minus_two_to_2_pow_62_and_half",
     pow(fromDouble(-2.0), makeExtended(false, 0x3FFF + 62, 0x8000000000000001)),
     illegalFunctionCall},
    {"pow_infinity_to_zero", pow(plusInfinity, plusZero), illegalFunctionCall},
    {"pow_minus_infinity_to_zero", pow(minusInfinity, plusZero), illegalFunctionCall},
    {"pow_minus_infinity_squared", pow(minusInfinity, fromDouble(2.0)), illegalFunctionCall},
    {"pow_minus_infinity_to_infinity", pow(minusInfinity, plusInfinity), illegalFunctionCall},
    {"pow_minus_two_to_infinity", pow(fromDouble(-2.0), plusInfinity), illegalFunctionCall},
    {"pow_nan_squared", pow(quietNaN, fromDouble(2.0)), illegalFunctionCall},
    {"pow_two_to_nan", pow(fromDouble(2.0), quietNaN), illegalFunctionCall},
    {"pow_zero_to_nan", pow(plusZero, quietNaN), illegalFunctionCall},
    {"pow_unnormal_to_zero", pow(unnormal, plusZero), illegalFunctionCall},
    {"log_minus_one", log(-1.0), illegalFunctionCall},
    {"log_minus_infinity", log(minusInfinity), illegalFunctionCall},
    {"log_nan", log(quietNaN), illegalFunctionCall},
    {"atan_nan", atan(quietNaN), illegalFunctionCall},
    {"atan_unnormal", atan(unnormal), illegalFunctionCall},
    // Poles: error 5.
    {"pow_zero_to_minus_one", pow(0.0, -1.0), illegalFunctionCall},
    {"pow_denormal_to_minus_half", pow(denormal, fromDouble(-0.5)), illegalFunctionCall},
    {"pow_zero_to_minus_infinity", pow(plusZero, minusInfinity), illegalFunctionCall},
    {"log_zero", log(0.0), illegalFunctionCall},
    {"log_minus_zero", log(-0.0), illegalFunctionCall},
    {"log_denormal", log(denormal), illegalFunctionCall},
    // Overflows: error 6.
    {"pow_two_to_range_limit", pow(2.0, 32767.5), overflow},
    {"pow_half_to_minus_range_limit", pow(0.5, -32767.5), overflow},
    {"pow_1e300_to_1e300", pow(1e300, 1e300), overflow},
    {"pow_two_to_infinity", pow(fromDouble(2.0), plusInfinity), overflow},
    {"pow_half_to_minus_infinity", pow(fromDouble(0.5), minusInfinity), overflow},
    {"pow_infinity_squared", pow(plusInfinity, fromDouble(2.0)), overflow},
    {"pow_infinity_to_infinity", pow(plusInfinity, plusInfinity), overflow},
    {"log_infinity", log(plusInfinity), overflow},
    // Masking the other exception does not hide a failure.
    {"domain_with_overflow_masked", pow(-8.0, 1.0 / 3), illegalFunctionCall, overflowMasked},
    {"pole_with_invalid_masked", log(0.0), illegalFunctionCall, invalidMasked},
    {"overflow_with_invalid_masked", log(plusInfinity), overflow, invalidMasked},
};

using Failures = OnEachArithmetic<FailureCase>;

TEST_P(Failures, RaiseTheirRunTimeError) {
    const FailureCase& c = testCase();
    arithmetic().setControlWord(c.callerWord);
    EXPECT_EQ(raisedError([&] { evaluate(arithmetic(), c.call); }), c.error);
    // The caller may catch the error and go on with its own word.
    EXPECT_EQ(arithmetic().controlWord(), c.callerWord);
    EXPECT_EQ(arithmetic().exceptionFlags(), 0);
}

INSTANTIATE_ON_EACH_ARITHMETIC(Failures, failureCases);

// A call that returns clears the flags that it and its caller raised and restores the caller's
// word, even one with another precision. A failure whose exception the caller masks is not
// raised: the call returns its result.
struct ReturningCase {
    const char* name;
    std::uint16_t callerWord;
    Call call;
    std::optional<Extended> expected = std::nullopt;
};

constexpr std::uint16_t doublePrecisionWord = 0x1232;

const std::vector<ReturningCase> returningCases = {
    {"pow_square", numeric::runControlWord, pow(3.0, 2.0)},
    {"pow_root", numeric::runControlWord, pow(0.75, 0.5)},
    {"pow_scaled_to_denormal", numeric::runControlWord, pow(2.0, -16400.0)},
    {"pow_underflow", numeric::runControlWord, pow(2.0, -32767.5)},
    {"atan_above_one", numeric::runControlWord, atan(2.0)},
    {"log_ten", numeric::runControlWord, log(10.0)},
    {"pow_with_double_precision_caller", doublePrecisionWord, pow(3.0, 2.0)},
    {"atan_with_double_precision_caller", doublePrecisionWord, atan(0.5)},
    {"log_with_double_precision_caller", doublePrecisionWord, log(10.0)},
    {"domain_with_invalid_masked", invalidMasked, log(-1.0), indefinite},
    {"nan_with_invalid_masked", invalidMasked, atan(quietNaN), indefinite},
    {"pole_with_overflow_masked", overflowMasked, pow(0.0, -1.0), plusInfinity},
    {"log_pole_with_overflow_masked", overflowMasked, log(0.0), indefinite},
    {"overflow_with_overflow_masked", overflowMasked, pow(2.0, 32767.5), plusInfinity},
    {"scaled_overflow_with_overflow_masked", overflowMasked, pow(-2.0, 20001.0), minusInfinity},
};

using ReturningCalls = OnEachArithmetic<ReturningCase>;

TEST_P(ReturningCalls, RestoreTheCallersWordWithClearFlags) {
    const ReturningCase& c = testCase();
    arithmetic().setControlWord(c.callerWord);
    arithmetic().divide(one, fromDouble(3.0));  // leaves the precision flag set
    ASSERT_NE(arithmetic().exceptionFlags(), 0);
    const Extended result = evaluate(arithmetic(), c.call);
    if (c.expected) {
        EXPECT_EQ(hex(result), hex(*c.expected));
    }
    EXPECT_EQ(arithmetic().controlWord(), c.callerWord);
    EXPECT_EQ(arithmetic().exceptionFlags(), 0);
}

INSTANTIATE_ON_EACH_ARITHMETIC(ReturningCalls, returningCases);

// An entry whose step raises its own error: 1 / 0 with zero divide reported.
numeric::functions::Outcome divideOneByZero(numeric::Arithmetic& arithmetic, Extended) {
    return {arithmetic.divide(one, plusZero)};
}

using CallFrame = OnEachArithmetic<>;

// Fixed: an error raised inside a table entry left the function's word installed.
TEST_P(CallFrame, AnErrorRaisedInsideAnEntryGivesTheCallerItsWord) {
    const numeric::functions::FunctionRecord<Extended> record{
        {divideOneByZero, divideOneByZero, divideOneByZero, divideOneByZero}};
    arithmetic().setControlWord(doublePrecisionWord);
    EXPECT_EQ(raisedError([&] { numeric::functions::callFunction(arithmetic(), record, one); }),
              errors::divisionByZero);
    EXPECT_EQ(arithmetic().controlWord(), doublePrecisionWord);
}

INSTANTIATE_ON_EACH_ARITHMETIC(CallFrame);

}  // namespace
}  // namespace function_test

#include "numeric/scaling_steps.h"

namespace numeric {

namespace {
constexpr std::uint16_t precisionControl = 0x1300;  // 64-bit significand, to nearest
}  // namespace

ArithmeticSteps::ArithmeticSteps(Arithmetic& arithmetic)
    : arithmetic_(arithmetic), callerWord_(arithmetic.controlWord()) {
    arithmetic_.setControlWord((callerWord_ & 0x00FF) | precisionControl);
}

ArithmeticSteps::~ArithmeticSteps() {
    arithmetic_.setControlWord(callerWord_);
}

}  // namespace numeric

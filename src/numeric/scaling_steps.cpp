/*
 * Saves the arithmetic's control word, installs one derived from it, and restores the saved word
 * on destruction.
 */
#include "numeric/scaling_steps.h"

namespace numeric {

ScalingSteps::ScalingSteps(Arithmetic& arithmetic)
    : arithmetic_(arithmetic), callerWord_(arithmetic.controlWord()) {
    arithmetic_.setControlWord(precisionWord(callerWord_));
}

ScalingSteps::~ScalingSteps() {
    arithmetic_.setControlWord(callerWord_);
}

}  // namespace numeric

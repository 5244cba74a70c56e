#pragma once
// A child of the tests starts with the signal dispositions a shell gives a program: the test
// runner may have some ignored or blocked, and both would be inherited through exec.

namespace testing_support {

void defaultSignals();

}  // namespace testing_support

#pragma once
// The start-up's choice of the arithmetic. An environment entry "NO87=" asks for the software
// arithmetic and has its value, after leading blanks, echoed with CR LF to standard output;
// otherwise the machine's x87 unit is used where it has one.

#include <memory>

#include "numeric/arithmetic.h"
#include "platform/platform.h"

namespace runtime {

// The implementations a run can choose from, owned for the whole run.
class ArithmeticSelector {
  public:
    virtual ~ArithmeticSelector() = default;
    // The implementation to install; null when none can be installed.
    virtual numeric::Arithmetic* select(bool softwareAsked) = 0;
};

// This machine's: the software arithmetic, and the x87 unit where there is one. Installing
// either cannot fail.
std::unique_ptr<ArithmeticSelector> machineArithmetics();

// Looks for the switch, echoes its value, lets the selector choose, and puts the chosen
// implementation in the run's state (clear flags, the run's control word). Null when the
// selector could install none.
numeric::Arithmetic* selectArithmetic(platform::Platform& platform, ArithmeticSelector& selector);

}  // namespace runtime

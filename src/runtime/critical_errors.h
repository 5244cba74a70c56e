#pragma once
// The critical-error call: a failing read of a redirected standard stream, as the platform
// reports it, becomes the run-time error of its condition.

#include <cstdint>

namespace runtime {

// The error number for an errno: sharing or permission faults 70, a missing device 68, a
// device that timed out 24, no medium 71, a wrong medium 72, everything else 57; a read the
// break interrupted (EINTR) is the break key, reported as "*Break*".
std::uint16_t criticalErrorCode(int errorNumber);

// The handler the start-up installs on the platform; raises and does not return.
[[noreturn]] void raiseCriticalError(int errorNumber);

}  // namespace runtime

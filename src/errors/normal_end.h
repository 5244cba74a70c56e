#pragma once
// The normal end can be called from deep inside a service (the key poll at the end of redirected
// input): it unwinds to the run-time control, which runs the termination sequence with exit
// code 0.

namespace errors {

struct NormalEnd {};

[[noreturn]] inline void normalEnd() {
    throw NormalEnd{};
}

}  // namespace errors

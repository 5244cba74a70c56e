#pragma once
// The monotonic clock in milliseconds, for the waits that keep a deadline across wake-ups.

#include <time.h>

namespace platform::posix {

inline long millisecondsNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000L + now.tv_nsec / 1000000L;
}

}  // namespace platform::posix

#pragma once
// The two redirection flags, set once at start-up and read by console output and input: a
// standard stream that is not the console is redirected.

#include "platform/platform.h"

namespace platform {

struct RedirectionFlags {
    bool output = false;  // standard output is not the console
    bool input = false;   // standard input is not the console
};

// Asks the platform about standard output first, then standard input.
RedirectionFlags detectRedirection(Platform& platform);

}  // namespace platform

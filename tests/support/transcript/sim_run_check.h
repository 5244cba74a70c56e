#pragma once
// One whole run of the program on the in-memory PC, checked as the fuzz harness checks it: the
// run ends through the termination sequence with exit code 0, the break-checking setting is
// given back, and the screen or the redirected standard output holds a well-formed dialogue.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "platform/platform.h"

namespace testing_support {

struct SimRun {
    bool outputRedirected = false;
    bool inputRedirected = false;
    platform::ScreenSize size;
    int startRow = 1;                 // the cursor's row on the blank screen at the start
    std::optional<std::string> no87;  // the value of a NO87 entry in the environment
    std::deque<platform::KeyRecord> keys;
    // Bit n % 8 set: after the n-th key read the next key check sees no key, so that the line
    // editor applies what it holds before it reads on; 0 types every key ahead.
    std::uint8_t typingRhythm = 0;
    std::deque<std::uint8_t> input;  // redirected standard input
};

// What went wrong, or nothing. The keys are followed by Enter, Enter and a key, and a further
// key is typed during the error wait, so that every road through the dialogue ends.
std::optional<std::string> simRunProblem(const SimRun& run);

}  // namespace testing_support

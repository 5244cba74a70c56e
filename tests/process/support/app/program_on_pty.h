#pragma once
// build/arcsine on a pseudo-terminal, driven by a script: wait for a text, then type keys or
// send a signal; and what a terminal given back looks like in the bytes it received.

#include <string>
#include <vector>

#include "support/pty_run.h"

namespace app::testing {

struct PtyStep {
    std::string waitFor;  // shown after the text of the step before; empty: at once
    std::string keys;     // then typed
    int signal = 0;       // then sent to the program, when not 0
    // Then the next step waits until the program has taken the signal and waits for input
    // again: a program that ends meanwhile leaves it undone.
    bool untilTaken = false;
};

struct ScriptRun {
    platform::testing::PtyResult result;
    std::size_t stepsDone = 0;
};

// The program replaces the child's code; `prepare` runs first in the child (for redirections).
// Without steps, run.drive is left as the caller set it.
ScriptRun runProgramOnPty(platform::testing::PtyRun run, const std::vector<PtyStep>& steps,
                          void (*prepare)() = nullptr);

// The output without its control sequences (CSI ... final byte).
std::string visibleText(const std::string& output);

// The cursor shape the output leaves in force (DECSCUSR, as for TERM=xterm): the last one sent,
// the terminal's default when none was.
std::string cursorShapeInForce(const std::string& output);

// The last hidden cursor was shown again and the last scroll region reset to the full screen.
bool screenGivenBack(const std::string& output);

}  // namespace app::testing

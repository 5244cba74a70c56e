/*
 * Plays a list of steps against the program on a pseudo-terminal and reads the terminal's state
 * back out of the bytes it wrote. The drive callback matches the steps' texts in order, typing
 * keys or sending signals after each, while the child side execs the program. The text functions
 * at the end work on the finished output alone, by searching it for escape sequences.
 */
#include "support/app/program_on_pty.h"

#include <unistd.h>

#include <csignal>
#include <regex>

#include "support/process_state.h"
#include "support/program_run.h"

namespace app::testing {

using platform::testing::PtyControl;
using testing_support::inputWaitLimit;
using testing_support::signalPending;

ScriptRun runProgramOnPty(platform::testing::PtyRun run, const std::vector<PtyStep>& steps,
                          void (*prepare)()) {
    ScriptRun script;
    std::size_t searchFrom = 0;
    int toBeTaken = 0;  // the signal the next step waits for the program to take
    if (!steps.empty()) {
        run.drive = [&](const PtyControl& control, const std::string& output) {
            // Holds back the steps after an untilTaken one while its signal is pending or the
            // process is not asleep in a poll or read; the next call of the callback checks again.
            if (toBeTaken != 0) {
                if (signalPending(control.pid, toBeTaken) || !inputWaitLimit(control.pid)) return;
                toBeTaken = 0;
            }
            while (script.stepsDone < steps.size()) {
                const PtyStep& step = steps[script.stepsDone];
                // Searching on from the end of the last match keeps one piece of output from
                // satisfying two steps. An empty waitFor matches right at searchFrom.
                std::size_t found = output.find(step.waitFor, searchFrom);
                if (found == std::string::npos) return;
                searchFrom = found + step.waitFor.size();
                if (!step.keys.empty()) control.type(step.keys);
                if (step.signal != 0) kill(control.pid, step.signal);
                ++script.stepsDone;
                if (step.untilTaken) {
                    toBeTaken = step.signal;
                    return;
                }
            }
        };
    }
    const std::string path = testing_support::programPath();
    script.result = platform::testing::runOnPty(run, [&] {
        if (prepare != nullptr) prepare();
        execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
        // Reached only when execl fails, since a successful exec does not return.
        return std::string("not started");
    });
    return script;
}

std::string visibleText(const std::string& output) {
    static const std::regex sequence("\x1b\\[[0-9;? ]*[@-~]");
    return std::regex_replace(output, sequence, "");
}

std::string cursorShapeInForce(const std::string& output) {
    static const std::regex shape("\x1b\\[[0-9] q");
    std::string last = "\x1b[0 q";
    for (auto it = std::sregex_iterator(output.begin(), output.end(), shape);
         it != std::sregex_iterator(); ++it) {
        last = it->str();
    }
    return last;
}

bool screenGivenBack(const std::string& output) {
    const std::size_t hidden = output.rfind("\x1b[?25l");
    // A show sequence counts only after the last hide: hide, show, hide gives false.
    const bool cursorShown =
        hidden == std::string::npos || output.find("\x1b[?25h", hidden) != std::string::npos;
    // Both numbers are required, so the bare reset "\x1b[r" is not taken for a region.
    static const std::regex region("\x1b\\[[0-9]+;[0-9]+r");
    std::size_t lastRegion = std::string::npos;
    for (auto it = std::sregex_iterator(output.begin(), output.end(), region);
         it != std::sregex_iterator(); ++it) {
        lastRegion = static_cast<std::size_t>(it->position());
    }
    const bool regionReset =
        lastRegion == std::string::npos || output.find("\x1b[r", lastRegion) != std::string::npos;
    return cursorShown && regionReset;
}

}  // namespace app::testing

// The terminal platform's keyboard through a pseudo-terminal: a lone ESC is the Esc key once
// the short wait is over, sequences arrive as PC keys, and a SIGINT is Ctrl-Break while break
// checking is off.
#include <signal.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include "platform/posix/posix_platform.h"
#include "support/pty_run.h"

extern char** environ;

namespace platform::testing {
namespace {

using posix::PosixPlatform;

std::string describe(KeyRecord key) {
    return std::to_string(key.scanCode) + ":" + std::to_string(key.character);
}

// Says "ready" with every key it waits for, and reports the keys it read.
std::function<std::string()> readKeys(int count) {
    return [count] {
        PosixPlatform platform(environ);
        platform.setBreakChecking(false);
        platform.cursorPosition();
        std::string report;
        for (int i = 0; i < count; ++i) {
            platform.writeStandardOutput("ready" + std::to_string(i) + " ");
            report += describe(platform.readKey()) + " ";
        }
        return report;
    };
}

// Types each piece once the run has said it is ready for the key of that number.
std::function<std::string(const std::string&)> typeInTurn(std::vector<std::string> pieces) {
    return [pieces, next = std::size_t{0}](const std::string& output) mutable {
        if (next < pieces.size() &&
            output.find("ready" + std::to_string(next)) != std::string::npos) {
            return pieces[next++];
        }
        return std::string();
    };
}

TEST(TerminalKeyboard, EscAloneAfterTheWaitAndSequencesAsKeys) {
    PtyRun run;
    run.typing = typeInTurn({"\x1b", "\x1b[1;5D", "\x1bOH", "\xc3\xa9", "\x7f"});
    const PtyResult result = runOnPty(run, readKeys(5));
    EXPECT_EQ(result.report, "1:27 115:0 71:0 0:130 14:8 ");
}

TEST(TerminalKeyboard, InterruptIsCtrlBreakWhileBreakCheckingIsOff) {
    PtyRun run;
    bool sent = false;
    run.watch = [&sent](int pid, int, const std::string& output) {
        if (!sent && output.find("ready0") != std::string::npos) {
            kill(pid, SIGINT);
            sent = true;
        }
    };
    run.typing = typeInTurn({"", "a"});
    const PtyResult result = runOnPty(run, readKeys(2));
    EXPECT_EQ(result.report, "0:0 30:97 ");
}

TEST(TerminalKeyboard, InterruptEndsTheRunWhileBreakCheckingIsOn) {
    PtyRun run;
    bool sent = false;
    run.watch = [&sent](int pid, int, const std::string& output) {
        if (!sent && output.find("ready") != std::string::npos) {
            kill(pid, SIGINT);
            sent = true;
        }
    };
    const PtyResult result = runOnPty(run, [] {
        PosixPlatform platform(environ);
        platform.cursorPosition();
        platform.writeStandardOutput("ready");
        platform.readKey();
        return std::string("not ended");
    });
    ASSERT_TRUE(WIFSIGNALED(result.status));
    EXPECT_EQ(WTERMSIG(result.status), SIGINT);
    EXPECT_TRUE(sameModes(result.before, result.after));
}

}  // namespace
}  // namespace platform::testing

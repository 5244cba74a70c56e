// The kind of terminal, from its environment.
#include "platform/terminal/key_quirks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::terminal {
namespace {

TEST(KeyQuirks, TheKindFromTheEnvironment) {
    struct Case {
        const char* name;
        std::vector<const char*> environment;
        TerminalKind kind;
    };
    const Case cases[] = {
        {"st by its name", {"TERM=st-256color"}, TerminalKind::st},
        {"st's plain name", {"TERM=st"}, TerminalKind::st},
        {"a name that only begins with st", {"TERM=stterm"}, TerminalKind::other},
        {"mlterm by its name", {"TERM=mlterm"}, TerminalKind::mlterm},
        {"mlterm with more colours", {"TERM=mlterm-256color"}, TerminalKind::mlterm},
        {"mlterm under xterm's name", {"TERM=xterm", "MLTERM=3.9.0"}, TerminalKind::mlterm},
        {"mlterm under xterm-256color",
         {"MLTERM=3.9.0", "TERM=xterm-256color"},
         TerminalKind::mlterm},
        // tmux and screen started in mlterm keep MLTERM, and are the terminal the run sees.
        {"tmux in mlterm", {"TERM=tmux-256color", "MLTERM=3.9.0"}, TerminalKind::other},
        {"screen in mlterm", {"TERM=screen", "MLTERM=3.9.0"}, TerminalKind::other},
        {"xterm", {"TERM=xterm"}, TerminalKind::other},
        {"no name", {"MLTERM=3.9.0"}, TerminalKind::other},
        {"nothing", {}, TerminalKind::other},
    };
    for (const Case& c : cases) {
        std::vector<const char*> environment = c.environment;
        environment.push_back(nullptr);
        EXPECT_EQ(terminalKindOf(environment.data()), c.kind) << c.name;
    }
}

}  // namespace
}  // namespace platform::terminal

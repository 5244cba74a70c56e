// The kind of terminal, from its name.
#include "platform/terminal/key_quirks.h"

#include <gtest/gtest.h>

namespace platform::terminal {
namespace {

// Checks terminalKindOf against a table of terminal names. A name gives st or mlterm when it is
// that word alone or the word followed by a hyphen and more, so st-256color is st but stterm is
// other. The empty name gives other as well, and a failed row prints its description.
TEST(KeyQuirks, TheKindFromTheTerminalsName) {
    struct Case {
        const char* name;
        const char* term;
        TerminalKind kind;
    };
    const Case cases[] = {
        {"st by its name", "st-256color", TerminalKind::st},
        {"st's plain name", "st", TerminalKind::st},
        {"a name that only begins with st", "stterm", TerminalKind::other},
        {"mlterm by its name", "mlterm", TerminalKind::mlterm},
        {"mlterm with more colours", "mlterm-256color", TerminalKind::mlterm},
        {"a name that only begins with mlterm", "mltermx", TerminalKind::other},
        {"tmux, in whatever terminal", "tmux-256color", TerminalKind::other},
        {"screen, in whatever terminal", "screen", TerminalKind::other},
        {"xterm", "xterm", TerminalKind::other},
        {"no name", "", TerminalKind::other},
    };
    for (const Case& c : cases) EXPECT_EQ(terminalKindOf(c.term), c.kind) << c.name;
}

}  // namespace
}  // namespace platform::terminal

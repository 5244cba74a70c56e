// The terminal platform's keyboard through a pseudo-terminal: a lone ESC is the Esc key once
// the short wait is over, sequences arrive as PC keys, and a SIGINT is Ctrl-Break while break
// checking is off.
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <optional>

#include <gtest/gtest.h>

#include "platform/posix/posix_platform.h"
#include "platform/posix/terminal_keyboard.h"
#include "platform/posix/terminfo_file.h"
#include "support/process_state.h"
#include "support/pty_run.h"

extern char** environ;

namespace platform::testing {
namespace {

using posix::PosixPlatform;

std::string describe(KeyRecord key) {
    return std::to_string(key.scanCode) + ":" + std::to_string(key.character);
}

// Says "ready" with every key it waits for, and reports the keys it read.
std::string readKeys(PosixPlatform& platform, int count) {
    platform.setBreakChecking(false);
    platform.cursorPosition();
    std::string report;
    for (int i = 0; i < count; ++i) {
        platform.writeStandardOutput("ready" + std::to_string(i) + " ");
        report += describe(platform.readKey()) + " ";
    }
    return report;
}

std::function<std::string()> readKeys(int count) {
    return [count] {
        PosixPlatform platform(environ);
        return readKeys(platform, count);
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

// Fixed: an Enter typed before the run set the terminal's modes was read as Ctrl-J and lost.
// Keys typed before the run changed the modes went through the modes found, whose ICRNL made
// Enter a LF; a LF typed later is what the keypad's Enter sends on many terminals: both are
// Enter.
TEST(TerminalKeyboard, LineFeedIsEnter) {
    PtyRun run;
    run.typedBeforeStart = "7\r";
    run.typing = [typed = false](const std::string& output) mutable {
        if (typed || output.find("ready2") == std::string::npos) return std::string();
        typed = true;
        return std::string("\n");
    };
    const PtyResult result = runOnPty(run, readKeys(3));
    EXPECT_EQ(result.report, "8:55 28:13 28:13 ");
}

// Fixed: in the C locale typed UTF-8 was read as Latin-1 (é refused, ü read as ¼).
// The C locale, or none at all, names no encoding: typed UTF-8 is read as UTF-8 all the same,
// bytes that form none keep their Latin-1 reading, and the screen keeps its ASCII glyphs.
TEST(TerminalKeyboard, TypedUtf8IsReadWhateverTheLocale) {
    const std::vector<std::string> noLocale = {"TERM=xterm", "LC_ALL", "LC_CTYPE", "LANG"};
    for (const auto& environment : {std::vector<std::string>{"TERM=xterm", "LC_ALL=C"}, noLocale}) {
        SCOPED_TRACE(environment[1]);
        PtyRun run;
        run.environment = environment;
        run.typing = typeInTurn({"\xc3\xa9", "\xc3\xbc", "\xe9x", ""});
        const PtyResult result = runOnPty(run, [] {
            PosixPlatform platform(environ);
            const std::string report = readKeys(platform, 4);
            platform.storeCell({5, 1}, 0x82, 0x07);
            return report;
        });
        EXPECT_EQ(result.report, "0:130 0:129 0:130 45:120 ");
        EXPECT_NE(result.output.find("\x1b[5;1He"), std::string::npos);
        EXPECT_TRUE(std::none_of(result.output.begin(), result.output.end(),
                                 [](char c) { return static_cast<unsigned char>(c) >= 0x80; }));
    }
}

// Fixed: a typed character that code page 437 lacks gave no feedback at all.
// A typed character that code page 437 does not have is no key: it sounds the warning beep, as a
// key without a meaning does, and the next key is read.
TEST(TerminalKeyboard, CharacterOutsideTheCodePageBeeps) {
    PtyRun run;
    run.typing =
        typeInTurn({"\xe2\x82\xac\xe6\x97\xa5"
                    "a",
                    "x"});
    const PtyResult result = runOnPty(run, readKeys(2));
    EXPECT_EQ(result.report, "30:97 45:120 ");
    const std::size_t ready = result.output.find("ready0 ");
    ASSERT_NE(ready, std::string::npos);
    EXPECT_EQ(result.output.substr(ready, result.output.find("ready1") - ready), "ready0 \a\a");
}

// Fixed: the beep for a character outside code page 437 waited for the next key's output.
// The beep sounds when the key is typed, not with the next key's output: each piece is typed
// only once the beeps of the pieces before it have reached the terminal. Under a UTF-8 locale a
// byte that forms no character beeps too, once the wait for the rest of a character is over.
TEST(TerminalKeyboard, BeepSoundsWhenTheKeyIsTyped) {
    const std::vector<std::pair<std::string, int>> pieces = {
        {"\xe2\x82\xac", 1}, {"\xe6\x97\xa5", 2}, {"\xe9", 3}, {"\x80", 4}, {"a", 4}};
    PtyRun run;
    run.typing = [&pieces, next = std::size_t{0}](const std::string& output) mutable {
        const std::size_t ready = output.find("ready0 ");
        if (next >= pieces.size() || ready == std::string::npos) return std::string();
        const auto beeps =
            std::count(output.begin() + static_cast<std::ptrdiff_t>(ready), output.end(), '\a');
        if (next > 0 && beeps < pieces[next - 1].second) return std::string();
        return pieces[next++].first;
    };
    const PtyResult result = runOnPty(run, readKeys(1));
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.report, "30:97 ");
}

// Fixed: a UTF-8 character whose bytes came more than the Esc wait apart was dropped.
// A slow link delivers the bytes of a character far apart, each only once the keyboard has read
// the ones before and waits for more, longer than the Esc wait: the character still arrives
// whole.
TEST(TerminalKeyboard, CharacterSplitAcrossSlowReadsArrivesWhole) {
    PtyRun run;
    const std::vector<std::string> pieces = {"\xe2", "\x96", "\x91\xc3", "\xa9", "a"};
    std::size_t next = 0;
    long expectedRead = -1;  // the bytes the program has read once it took the pieces typed
    run.drive = [&](const PtyControl& control, const std::string& output) {
        if (next == pieces.size() || output.find("ready") == std::string::npos) return;
        if (expectedRead < 0) expectedRead = testing_support::bytesRead(control.pid);
        const std::optional<long> wait = testing_support::inputWaitLimit(control.pid);
        if (testing_support::bytesRead(control.pid) < expectedRead || !wait ||
            (*wait >= 0 && *wait <= posix::TerminalKeyboard::escapeWaitMilliseconds)) {
            return;
        }
        control.type(pieces[next]);
        expectedRead += static_cast<long>(pieces[next++].size());
    };
    const PtyResult result = runOnPty(run, [] {
        PosixPlatform platform(environ);
        platform.cursorPosition();
        platform.writeStandardOutput("ready");
        std::string report;
        for (KeyRecord key{}; key.character != 'a';)
            report += describe(key = platform.readKey()) + " ";
        return report;
    });
    EXPECT_EQ(result.report, "0:176 0:130 30:97 ");
}

// Fixed: st's Insert and Delete did nothing: st sends ESC [ 4 h and ESC [ P for them.
// The keypad is left in the mode it was found in, and the keys are read as the terminals send
// them there: st's own Insert and Delete, tmux's and alacritty's LF for the keypad's Enter.
TEST(TerminalKeyboard, KeysAsTheTerminalSendsThemWithTheKeypadLeftAlone) {
    const std::pair<std::string, std::vector<std::pair<std::string, std::string>>> cases[] = {
        {"TERM=st-256color", {{"\x1b[4h", "82:0 "}, {"\x1b[P", "83:0 "}}},
        {"TERM=screen", {{"\n", "28:13 "}}},
        {"TERM=alacritty", {{"\n", "28:13 "}}},
    };
    for (const char* term : {"TERM=st-256color", "TERM=screen"}) {
        const char* environment[] = {term, nullptr};
        if (posix::terminfoEntry(environment).empty()) GTEST_SKIP() << "no entry for " << term;
    }
    for (const auto& [term, keys] : cases) {
        PtyRun run;
        run.environment = {term, "LANG=C.UTF-8"};
        std::vector<std::string> typed;
        std::string expected;
        for (const auto& [bytes, key] : keys) {
            typed.push_back(bytes);
            expected += key;
        }
        run.typing = typeInTurn(typed);
        const PtyResult result = runOnPty(run, readKeys(static_cast<int>(keys.size())));
        EXPECT_EQ(result.report, expected) << term;
        // Neither the keypad's transmit mode nor the cursor keys' application mode.
        EXPECT_EQ(result.output.find("\x1b="), std::string::npos) << term;
        EXPECT_EQ(result.output.find("\x1b[?1h"), std::string::npos) << term;
    }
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
        platform.setBreakChecking(true);  // as the end gives it back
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

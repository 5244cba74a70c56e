// Keys typed into a real terminal emulator (tmux) reach the program as the PC keys, and the line
// entry shows on the emulator's screen what it shows on the in-memory PC for those keys. The
// program in the pane is the pane harness (helpers/pane_harness.cpp).
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <fstream>

#include <gtest/gtest.h>

#include "console/input/line_entry.h"
#include "platform/pc_key_codes.h"
#include "platform/redirection_flags.h"
#include "platform/sim/sim_platform.h"
#include "support/file_contents.h"
#include "support/process_state.h"
#include "support/program_run.h"
#include "support/tmux.h"
#include "support/typing/sim_keys.h"

namespace platform::testing {
namespace {

using testing_support::Tmux;
namespace scan = pc::scan;
using testing_support::enterKey;

std::string describe(KeyRecord key) {
    return std::to_string(key.scanCode) + ":" + std::to_string(key.character) + " ";
}

bool waitForFile(const std::string& name) {
    return testing_support::waitUntil([&] { return std::ifstream(name).good(); });
}

// A group of tmux key names goes in one send-keys. In the keys mode each group waits until the
// harness has read the keys of the groups before it, so that an Esc is never taken as the start
// of the next key's sequence; the line entry has no Esc, and its keys go in one stream.
struct KeyGroup {
    std::string names;
    std::size_t keys;  // how many keys the names make
};

class Pane {
  public:
    Pane(int columns, const std::string& mode)
        : result_("/tmp/arcsine-pane-" + std::to_string(getpid()) + "-" + mode) {
        removeFiles();
        tmux_.start(columns, testing_support::testHelperPath("pane_harness") + " " + mode + " " +
                                 result_ + "; sleep infinity");
    }
    ~Pane() { removeFiles(); }
    std::optional<std::string> type(const std::vector<KeyGroup>& groups) {
        if (!waitForFile(result_ + ".ready")) return std::nullopt;
        std::size_t typed = 0;
        for (const KeyGroup& group : groups) {
            if (!testing_support::waitUntil([&] { return keysRead() >= typed; })) {
                return std::nullopt;
            }
            tmux_.sendKeys(group.names);
            typed += group.keys;
        }
        if (!waitForFile(result_)) return std::nullopt;
        return testing_support::fileContents(result_);
    }
    std::string screen() { return tmux_.pane(); }
    std::string cursor() { return tmux_.run("display -p '#{cursor_y},#{cursor_x}'"); }
    void finish() { tmux_.sendKeys("x"); }

  private:
    // The keys the harness has read in the keys mode, as each is described by a space.
    std::size_t keysRead() {
        const std::string read = testing_support::fileContents(result_ + ".keys");
        return static_cast<std::size_t>(std::count(read.begin(), read.end(), ' '));
    }
    void removeFiles() {
        for (const char* suffix : {"", ".ready", ".keys"}) std::remove((result_ + suffix).c_str());
    }

    Tmux tmux_;
    std::string result_;
};

TEST(KeysInTerminal, ReachTheProgramAsPcKeys) {
    if (!Tmux::available()) GTEST_SKIP() << "tmux is not installed";
    const std::vector<std::pair<std::string, KeyRecord>> keys = {
        {"a", pc::typed('a')},
        {"Z", pc::typed('Z')},
        {"5", pc::typed('5')},
        {"Left", {scan::left, 0}},
        {"Right", {scan::right, 0}},
        {"Up", {scan::up, 0}},
        {"Down", {scan::down, 0}},
        {"Home", {scan::home, 0}},
        {"End", {scan::end, 0}},
        {"IC", {scan::insert, 0}},
        {"DC", {scan::del, 0}},
        {"PPage", {scan::pageUp, 0}},
        {"NPage", {scan::pageDown, 0}},
        {"F1", {scan::f1, 0}},
        {"F5", {scan::f1 + 4, 0}},
        {"F10", {scan::f10, 0}},
        {"F11", {scan::f11, 0}},
        {"F12", {scan::f12, 0}},
        {"S-F1", {scan::shiftF1, 0}},
        {"C-F2", {scan::ctrlF1 + 1, 0}},
        {"M-F3", {scan::altF1 + 2, 0}},
        {"S-F12", {scan::shiftF12, 0}},
        {"C-Left", {scan::ctrlLeft, 0}},
        {"C-Right", {scan::ctrlRight, 0}},
        {"C-Home", {scan::ctrlHome, 0}},
        {"C-End", {scan::ctrlEnd, 0}},
        {"C-PPage", {scan::ctrlPageUp, 0}},
        {"C-NPage", {scan::ctrlPageDown, 0}},
        {"BTab", {scan::tab, 0}},
        {"Tab", {scan::tab, '\t'}},
        {"BSpace", {scan::backspace, '\b'}},
        {"M-a", pc::withAlt('a')},
        {"M-1", pc::withAlt('1')},
        {"C-c", pc::withControl('c')},
        {"C-t", pc::withControl('t')},
        {"-l é", {0, 0x82}},
        {"-l α", {0, 0xE0}},
        // The keypad, left in the mode it was found in: tmux sends its keys as a terminal does
        // with NumLock on, and its Enter as LF.
        {"KP7", pc::typed('7')},
        {"KP1", pc::typed('1')},
        {"KP0", pc::typed('0')},
        {"KP.", pc::typed('.')},
        {"KP+", pc::typed('+')},
        {"KP-", pc::typed('-')},
        {"KP*", pc::typed('*')},
        {"KP/", pc::typed('/')},
        {"Enter", enterKey},
    };
    // Esc goes alone; the other names share a send-keys up to the next literal character,
    // which needs one of its own.
    std::vector<KeyGroup> groups = {{"Escape", 1}};
    std::string expected = describe({scan::escape, 0x1B});
    bool joinable = false;
    for (const auto& [name, record] : keys) {
        const bool literal = name.starts_with("-l");
        if (literal || !joinable) {
            groups.push_back({name, 1});
        } else {
            groups.back().names += " " + name;
            ++groups.back().keys;
        }
        joinable = !literal;
        expected += describe(record);
    }
    Pane pane(80, "keys");
    EXPECT_EQ(pane.type(groups), expected);
    pane.finish();
}

// Fixed: the keypad's Enter did nothing in tmux and alacritty (it sent LF, which is Ctrl-J).
// A number typed with the keypad's digits (NumLock on: the outer terminal sends the digits
// themselves) ends with the keypad's Enter.
TEST(KeysInTerminal, KeypadEnterEndsTheEntry) {
    if (!Tmux::available()) GTEST_SKIP() << "tmux is not installed";
    Pane pane(80, "keypad");
    EXPECT_EQ(pane.type({{"0.5 KPEnter", 0}}), "0.5");
    pane.finish();
}

// The same PC keys on the in-memory PC: the rows and the cursor the line entry leaves.
std::pair<std::string, std::string> modelScreen(int columns, const std::deque<KeyRecord>& keys) {
    sim::SimPlatform sim({columns, 25});
    platform::RedirectionFlags flags;
    console::Console console(sim, flags);
    console.setUp();
    for (char c : std::string("? ")) console.put(static_cast<std::uint8_t>(c));
    sim.keys = keys;
    console::LineEntry entry(console, sim, flags);
    entry.enter();
    std::string rows;
    for (int row = 1; row <= 25; ++row) rows += sim.rowText(row) + "\n";
    return {rows, std::to_string(sim.cursor.row - 1) + "," + std::to_string(sim.cursor.column - 1) +
                      "\n"};
}

TEST(KeysInTerminal, TheLineEntryShowsWhatTheModelShows) {
    if (!Tmux::available()) GTEST_SKIP() << "tmux is not installed";
    const std::string digits = "1234567890123456789012345678901234567890123456789";
    const KeyRecord home{scan::home, 0}, right{scan::right, 0}, del{scan::del, 0},
        ins{scan::insert, 0}, end{scan::end, 0}, ctrlLeft{scan::ctrlLeft, 0},
        backspace{scan::backspace, '\b'}, left{scan::left, 0};
    std::deque<KeyRecord> keys = testing_support::typed(digits);
    for (KeyRecord key : {home, right, right, del, ins, pc::typed('x'), end, ctrlLeft, backspace,
                          pc::typed('y'), left, left, enterKey}) {
        keys.push_back(key);
    }
    const std::vector<KeyGroup> groups = {
        {digits + " Home Right Right DC IC x End C-Left BSpace y Left Left Enter", 0}};
    for (int columns : {80, 40}) {
        SCOPED_TRACE(columns);
        Pane pane(columns, "entry" + std::to_string(columns));
        const std::optional<std::string> text = pane.type(groups);
        ASSERT_TRUE(text);
        const auto [rows, cursor] = modelScreen(columns, keys);
        EXPECT_EQ(pane.screen(), rows);
        EXPECT_EQ(pane.cursor(), cursor);
        pane.finish();
    }
}

}  // namespace
}  // namespace platform::testing

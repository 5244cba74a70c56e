// Keys typed into a real terminal emulator (tmux) reach the program as the PC keys, and the line
// entry shows on the emulator's screen what it shows on the in-memory PC for those keys. The
// program in the pane is this test binary again, running the harness below.
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "console/input/line_entry.h"
#include "platform/posix/posix_platform.h"
#include "platform/redirection_flags.h"
#include "platform/sim/sim_platform.h"
#include "support/tmux.h"

extern char** environ;

namespace platform::testing {
namespace {

using testing_support::Tmux;

constexpr const char* harnessVariable = "ARCSINE_PANE_HARNESS";

std::string describe(KeyRecord key) {
    return std::to_string(key.scanCode) + ":" + std::to_string(key.character) + " ";
}

// The pane's program: reads keys up to Enter ("keys"), or enters one line after a prompt
// ("entry"), writes what it got to the result file, and waits for one more key so that the
// screen can be looked at.
void runHarness(const std::string& request) {
    const std::string mode = request.substr(0, request.find(':'));
    const std::string resultFile = request.substr(request.find(':') + 1);
    // What the test runner wrote before the test goes.
    [[maybe_unused]] ssize_t written = write(1, "\x1b[H\x1b[2J", 7);
    posix::PosixPlatform platform(environ);
    platform.setBreakChecking(false);
    const platform::RedirectionFlags flags = platform::detectRedirection(platform);
    console::Console console(platform, flags);
    console.setUp();
    std::string result;
    std::ofstream(resultFile + ".ready") << "ready";
    if (mode == "keys") {
        for (KeyRecord key{}; key != KeyRecord{0x1C, 0x0D};)
            result += describe(key = platform.readKey());
    } else {
        for (char c : std::string("? ")) console.put(static_cast<std::uint8_t>(c));
        console::LineEntry entry(console, platform, flags);
        const console::LineBuffer& line = entry.enter();
        result.assign(line.text, static_cast<std::size_t>(line.length));
    }
    std::ofstream(resultFile + ".tmp") << result;
    std::rename((resultFile + ".tmp").c_str(), resultFile.c_str());
    platform.readKey();
    console.restoreScreen();
}

TEST(TerminalHarness, RunsInAPane) {
    const char* request = std::getenv(harnessVariable);
    if (request == nullptr) GTEST_SKIP() << "runs only inside the pane of the terminal tests";
    runHarness(request);
}

bool waitForFile(const std::string& name) {
    for (int attempt = 0; attempt < 500; ++attempt) {
        if (std::ifstream(name)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

std::string contents(const std::string& name) {
    std::ostringstream text;
    text << std::ifstream(name).rdbuf();
    return text.str();
}

// Each group of tmux key names goes in one send-keys, with a pause after it, so that an Esc
// is not taken as the start of the next key's sequence.
class Pane {
  public:
    Pane(int columns, const std::string& mode)
        : result_("/tmp/arcsine-pane-" + std::to_string(getpid()) + "-" + mode) {
        std::remove(result_.c_str());
        std::remove((result_ + ".ready").c_str());
        tmux_.start(columns, std::string("env ") + harnessVariable + "=" + mode + ":" + result_ +
                                 " /proc/" + std::to_string(getpid()) +
                                 "/exe --gtest_filter=TerminalHarness.RunsInAPane; sleep 30");
    }
    ~Pane() {
        std::remove(result_.c_str());
        std::remove((result_ + ".ready").c_str());
    }
    std::optional<std::string> type(const std::vector<std::string>& groups) {
        if (!waitForFile(result_ + ".ready")) return std::nullopt;
        for (const std::string& keys : groups) {
            tmux_.run("send-keys " + keys);
            std::this_thread::sleep_for(std::chrono::milliseconds(60));
        }
        if (!waitForFile(result_)) return std::nullopt;
        return contents(result_);
    }
    std::string screen() { return tmux_.run("capture-pane -p"); }
    std::string cursor() { return tmux_.run("display -p '#{cursor_y},#{cursor_x}'"); }
    void finish() { tmux_.run("send-keys x"); }

  private:
    Tmux tmux_;
    std::string result_;
};

TEST(KeysInTerminal, ReachTheProgramAsPcKeys) {
    if (!Tmux::available()) GTEST_SKIP() << "tmux is not installed";
    const std::vector<std::pair<std::string, KeyRecord>> keys = {
        {"a", {0x1E, 'a'}},       {"Z", {0x2C, 'Z'}},      {"5", {0x06, '5'}},
        {"Left", {0x4B, 0}},      {"Right", {0x4D, 0}},    {"Up", {0x48, 0}},
        {"Down", {0x50, 0}},      {"Home", {0x47, 0}},     {"End", {0x4F, 0}},
        {"IC", {0x52, 0}},        {"DC", {0x53, 0}},       {"PPage", {0x49, 0}},
        {"NPage", {0x51, 0}},     {"F1", {0x3B, 0}},       {"F5", {0x3F, 0}},
        {"F10", {0x44, 0}},       {"F11", {0x85, 0}},      {"F12", {0x86, 0}},
        {"S-F1", {0x54, 0}},      {"C-F2", {0x5F, 0}},     {"M-F3", {0x6A, 0}},
        {"S-F12", {0x88, 0}},     {"C-Left", {0x73, 0}},   {"C-Right", {0x74, 0}},
        {"C-Home", {0x77, 0}},    {"C-End", {0x75, 0}},    {"C-PPage", {0x84, 0}},
        {"C-NPage", {0x76, 0}},   {"BTab", {0x0F, 0}},     {"Tab", {0x0F, 0x09}},
        {"BSpace", {0x0E, 0x08}}, {"M-a", {0x1E, 0}},      {"M-1", {0x78, 0}},
        {"C-c", {0x2E, 0x03}},    {"C-t", {0x14, 0x14}},   {"-l é", {0, 0x82}},
        {"-l α", {0, 0xE0}},      {"Enter", {0x1C, 0x0D}},
    };
    // Esc goes alone; the other names share a send-keys up to the next literal character,
    // which needs one of its own.
    std::vector<std::string> groups = {"Escape"};
    std::string expected = describe({0x01, 0x1B});
    bool joinable = false;
    for (const auto& [name, record] : keys) {
        const bool literal = name.starts_with("-l");
        if (literal || !joinable) {
            groups.push_back(name);
        } else {
            groups.back() += " " + name;
        }
        joinable = !literal;
        expected += describe(record);
    }
    Pane pane(80, "keys");
    EXPECT_EQ(pane.type(groups), expected);
    pane.finish();
}

// The same PC keys on the in-memory PC: the rows and the cursor the line entry leaves.
std::pair<std::string, std::string> modelScreen(int columns, const std::vector<KeyRecord>& keys) {
    sim::SimPlatform sim({columns, 25});
    platform::RedirectionFlags flags;
    console::Console console(sim, flags);
    console.setUp();
    for (char c : std::string("? ")) console.put(static_cast<std::uint8_t>(c));
    sim.keys.assign(keys.begin(), keys.end());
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
    std::vector<KeyRecord> typed;
    for (char c : digits) typed.push_back({0, static_cast<std::uint8_t>(c)});
    const KeyRecord home{0x47, 0}, right{0x4D, 0}, del{0x53, 0}, ins{0x52, 0}, end{0x4F, 0},
        ctrlLeft{0x73, 0}, backspace{0x0E, 0x08}, enter{0x1C, 0x0D}, left{0x4B, 0};
    std::vector<KeyRecord> keys = typed;
    for (KeyRecord key : {home, right, right, del, ins, KeyRecord{0, 'x'}, end, ctrlLeft, backspace,
                          KeyRecord{0, 'y'}, left, left, enter}) {
        keys.push_back(key);
    }
    const std::vector<std::string> groups = {digits, "Home Right Right DC IC x End C-Left BSpace y",
                                             "Left Left Enter"};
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

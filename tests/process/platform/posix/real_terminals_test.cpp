// Keys pressed on a keyboard reach the program as the PC keys in each real terminal emulator,
// as they do through tmux. A test starts a virtual X server of its own on a free display from
// :50 to :59 and one terminal on it, and presses physical keys through the server with xdotool.
// The terminal runs the key observer (helpers/key_observer.cpp, reading keys through the POSIX
// platform and writing down each record) or the program itself. The tests run only when
// ARCSINE_REAL_TERMINALS is set (`make test-emulators`); a terminal that cannot start here is
// skipped with its reason.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/pc_key_codes.h"
#include "support/child_signals.h"
#include "support/file_contents.h"
#include "support/process_state.h"
#include "support/program_run.h"
#include "support/typing/sim_keys.h"

namespace platform::testing {
namespace {

namespace scan = pc::scan;
using testing_support::commandOutput;
using testing_support::enterKey;
using testing_support::fileContents;
using testing_support::waitUntil;

std::string describe(KeyRecord key) {
    return std::to_string(key.scanCode) + ":" + std::to_string(key.character);
}

bool installed(const std::string& command) {
    return std::system(("command -v " + command + " >/dev/null 2>&1").c_str()) == 0;
}

// A client of the display in DISPLAY connects.
bool displayAnswers() {
    return std::system("xdotool getdisplaygeometry >/dev/null 2>&1") == 0;
}

// A process group of its own, started by the test and ended with it.
class Child {
  public:
    Child(const std::vector<std::string>& argv, const std::string& log, int keptFd = -1) {
        pid_ = fork();
        if (pid_ == 0) {
            setpgid(0, 0);
            testing_support::defaultSignals();
            const int logFd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(open("/dev/null", O_RDONLY), 0);
            dup2(logFd, 1);
            dup2(logFd, 2);
            std::vector<char*> args;
            for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
            args.push_back(nullptr);
            if (keptFd >= 0) fcntl(keptFd, F_SETFD, 0);
            execvp(args[0], args.data());
            _exit(127);
        }
    }
    ~Child() {
        if (!running()) return;
        kill(-pid_, SIGTERM);
        if (!waitUntil([this] { return !running(); }, std::chrono::seconds(10))) {
            kill(-pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t pid() const { return pid_; }
    bool running() {
        if (pid_ <= 0 || exited_) return false;
        exited_ = waitpid(pid_, nullptr, WNOHANG) == pid_;
        return !exited_;
    }

  private:
    pid_t pid_ = -1;
    bool exited_ = false;
};

// A display number that no other test of ours holds: a lock of its own, let go when the
// test ends however it ends, so that two tests never start servers on one display.
class DisplayClaim {
  public:
    explicit DisplayClaim(int display)
        : fd_(open(("/tmp/arcsine-display-" + std::to_string(display) + ".lock").c_str(),
                   O_CREAT | O_RDWR | O_CLOEXEC, 0666)) {
        if (fd_ >= 0 && flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            close(fd_);
            fd_ = -1;
        }
    }
    ~DisplayClaim() {
        if (fd_ >= 0) close(fd_);
    }
    DisplayClaim(const DisplayClaim&) = delete;
    DisplayClaim& operator=(const DisplayClaim&) = delete;
    bool held() const { return fd_ >= 0; }

  private:
    int fd_;
};

// The virtual X server, on the first display from :50 to :59 that no other server holds. It
// says on a pipe when it is up.
class VirtualDisplay {
  public:
    VirtualDisplay() : log_("/tmp/arcsine-xvfb-" + std::to_string(getpid()) + ".log") {
        for (int display = 50; display <= 59 && !server_; ++display) {
            if (access(("/tmp/.X" + std::to_string(display) + "-lock").c_str(), F_OK) == 0)
                continue;
            auto claim = std::make_unique<DisplayClaim>(display);
            if (claim->held() && start(display)) claim_ = std::move(claim);
        }
    }
    ~VirtualDisplay() {
        server_.reset();
        std::remove(log_.c_str());
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    bool ready() const { return server_ != nullptr; }

  private:
    bool start(int display) {
        int ready[2];
        if (pipe(ready) != 0) return false;
        fcntl(ready[0], F_SETFD, FD_CLOEXEC);
        fcntl(ready[1], F_SETFD, FD_CLOEXEC);
        const std::string name = ":" + std::to_string(display);
        auto server = std::make_unique<Child>(
            std::vector<std::string>{"Xvfb", name, "-nolisten", "tcp", "-displayfd",
                                     std::to_string(ready[1]), "-screen", "0", "1024x768x24"},
            log_, ready[1]);
        close(ready[1]);
        pollfd said{ready[0], POLLIN, 0};
        char number[8] = {};
        if (poll(&said, 1, 20000) == 1 && read(ready[0], number, sizeof number - 1) > 0) {
            setenv("DISPLAY", name.c_str(), 1);
            // A client that connects is the proof: the pipe may speak before the socket does.
            if (waitUntil(displayAnswers, std::chrono::seconds(20))) server_ = std::move(server);
        }
        close(ready[0]);
        return server_ != nullptr;
    }

    std::string log_;
    // Let go after the server has ended.
    std::unique_ptr<DisplayClaim> claim_;
    std::unique_ptr<Child> server_;
};

// xdotool's actions, in one run: "key Left", "keydown Control_L key Left keyup Control_L".
// Its own waits (for the focus) are bounded too.
void press(const std::string& actions) {
    [[maybe_unused]] int status = std::system(("timeout 30 xdotool " + actions).c_str());
}

// The keypad's keys by their key codes in the virtual server's key map, so that NumLock
// decides what they are as it does on a keyboard.
std::string keypad(int code) {
    return "key " + std::to_string(code);
}
constexpr int kp0 = 90, kp1 = 87, kp2 = 88, kp3 = 89, kp4 = 83, kp5 = 84, kp6 = 85, kp7 = 79,
              kp8 = 80, kp9 = 81, kpPoint = 91, kpEnter = 104, kpDivide = 106, kpTimes = 63,
              kpMinus = 82, kpPlus = 86;

std::string withModifier(const std::string& modifier, const std::string& key) {
    return "keydown " + modifier + " key " + key + " keyup " + modifier;
}

// A key as a person presses it, and the records the program must read for it.
struct KeyCase {
    std::string name;
    std::string actions;
    std::vector<KeyRecord> records;
    // Esc alone is told from the start of a sequence by the pause after it: its record is
    // waited for before the next key goes.
    bool awaited = false;
};

KeyCase plain(const std::string& key, KeyRecord record) {
    return {key, "key " + key, {record}};
}
KeyCase named(const std::string& key, std::uint8_t scanCode) {
    return plain(key, {scanCode, 0});
}
KeyCase modified(const std::string& modifier, const std::string& key, KeyRecord record) {
    return {
        modifier.substr(0, modifier.find('_')) + "-" + key, withModifier(modifier, key), {record}};
}

// Every editing key of the line entry, Ctrl and Shift with keys, Alt, the function keys.
std::vector<KeyCase> mainKeys() {
    std::vector<KeyCase> cases = {
        plain("a", pc::typed('a')),
        plain("5", pc::typed('5')),
        named("Left", scan::left),
        named("Right", scan::right),
        named("Up", scan::up),
        named("Down", scan::down),
        named("Home", scan::home),
        named("End", scan::end),
        named("Insert", scan::insert),
        named("Delete", scan::del),
        named("Prior", scan::pageUp),
        named("Next", scan::pageDown),
        plain("BackSpace", {scan::backspace, '\b'}),
        plain("Tab", {scan::tab, '\t'}),
        plain("Return", enterKey),
        {"Escape", "key Escape", {{scan::escape, 0x1B}}, true},
        modified("Control_L", "Left", {scan::ctrlLeft, 0}),
        modified("Control_L", "Right", {scan::ctrlRight, 0}),
        modified("Control_L", "Home", {scan::ctrlHome, 0}),
        modified("Control_L", "End", {scan::ctrlEnd, 0}),
        modified("Control_L", "Prior", {scan::ctrlPageUp, 0}),
        modified("Control_L", "Next", {scan::ctrlPageDown, 0}),
        modified("Control_L", "c", pc::withControl('c')),
        modified("Control_L", "t", pc::withControl('t')),
        modified("Control_L", "u", pc::withControl('u')),
        modified("Shift_L", "Tab", {scan::tab, 0}),
        modified("Shift_L", "z", pc::typed('Z')),
        modified("Shift_L", "F1", {scan::shiftF1, 0}),
        modified("Shift_L", "F12", {scan::shiftF12, 0}),
        modified("Alt_L", "a", pc::withAlt('a')),
        modified("Alt_L", "1", pc::withAlt('1')),
        modified("Alt_L", "F3", {scan::altF1 + 2, 0}),
    };
    for (int n = 1; n <= 10; ++n) {
        cases.push_back(named(std::string("F") + std::to_string(n),
                              static_cast<std::uint8_t>(scan::f1 + n - 1)));
    }
    cases.push_back(named("F11", scan::f11));
    cases.push_back(named("F12", scan::f12));
    return cases;
}

// The keys of the keypad that give the same characters with NumLock on and off.
std::vector<KeyCase> keypadSigns(const std::string& state) {
    return {
        {"KeypadEnter" + state, keypad(kpEnter), {enterKey}},
        {"KeypadDivide" + state, keypad(kpDivide), {pc::typed('/')}},
        {"KeypadTimes" + state, keypad(kpTimes), {pc::typed('*')}},
        {"KeypadMinus" + state, keypad(kpMinus), {pc::typed('-')}},
        {"KeypadPlus" + state, keypad(kpPlus), {pc::typed('+')}},
    };
}

// With NumLock off the keypad is the PC keypad's cursor keys; its 5 gives no key.
std::vector<KeyCase> keypadWithoutNumLock() {
    std::vector<KeyCase> cases = {
        {"Keypad1WithoutNumLock", keypad(kp1), {{scan::end, 0}}},
        {"Keypad2WithoutNumLock", keypad(kp2), {{scan::down, 0}}},
        {"Keypad3WithoutNumLock", keypad(kp3), {{scan::pageDown, 0}}},
        {"Keypad4WithoutNumLock", keypad(kp4), {{scan::left, 0}}},
        {"Keypad5WithoutNumLock", keypad(kp5), {}},
        {"Keypad6WithoutNumLock", keypad(kp6), {{scan::right, 0}}},
        {"Keypad7WithoutNumLock", keypad(kp7), {{scan::home, 0}}},
        {"Keypad8WithoutNumLock", keypad(kp8), {{scan::up, 0}}},
        {"Keypad9WithoutNumLock", keypad(kp9), {{scan::pageUp, 0}}},
        {"Keypad0WithoutNumLock", keypad(kp0), {{scan::insert, 0}}},
        {"KeypadPointWithoutNumLock", keypad(kpPoint), {{scan::del, 0}}},
    };
    for (KeyCase& sign : keypadSigns("WithoutNumLock")) cases.push_back(sign);
    return cases;
}

// With NumLock on the keypad types its digits and point.
std::vector<KeyCase> keypadWithNumLock() {
    std::vector<KeyCase> cases;
    const int digits[] = {kp0, kp1, kp2, kp3, kp4, kp5, kp6, kp7, kp8, kp9};
    for (int digit = 0; digit <= 9; ++digit) {
        cases.push_back({"Keypad" + std::to_string(digit) + "WithNumLock",
                         keypad(digits[digit]),
                         {pc::typed(static_cast<char>('0' + digit))}});
    }
    cases.push_back({"KeypadPointWithNumLock", keypad(kpPoint), {pc::typed('.')}});
    for (KeyCase& sign : keypadSigns("WithNumLock")) cases.push_back(sign);
    return cases;
}

// A terminal emulator: how it is started with a window title and a command, and the keys it
// keeps for itself or sends as another key's bytes, which no program can tell apart.
struct Terminal {
    std::string name;
    std::string command;  // the terminal's own, which must be installed
    std::vector<std::string> start;
    // No title option: the window is found by the terminal's process. The title follows the
    // option, after its prefix.
    std::string titleOption, commandOption;  // no command option: the command follows
    std::set<std::string> leftOut;
    std::string whyLeftOut;
    std::string titlePrefix = {};
};

// The keypad's digit keys and point without NumLock, for a terminal that types them all the
// same.
std::set<std::string> withoutNumLockTyping() {
    std::set<std::string> names = {"KeypadPointWithoutNumLock"};
    for (int digit = 0; digit <= 9; ++digit) {
        names.insert("Keypad" + std::to_string(digit) + "WithoutNumLock");
    }
    return names;
}

// The Qt terminals draw with OpenGL, which the virtual server has only in software.
std::vector<std::string> qtTerminal(const std::string& command) {
    return {"env", "QT_QPA_PLATFORM=xcb", "LIBGL_ALWAYS_SOFTWARE=1", command};
}

std::vector<std::string> withArguments(std::vector<std::string> front,
                                       const std::vector<std::string>& back) {
    front.insert(front.end(), back.begin(), back.end());
    return front;
}

const std::vector<Terminal>& terminals() {
    static const std::vector<Terminal> all = {
        {"xterm",
         "xterm",
         {"xterm"},
         "-T",
         "-e",
         {"Alt-a", "Alt-1"},
         "with Alt it types the character with the eighth bit set (Alt-a: á)"},
        {"rxvt_unicode",
         "urxvt",
         {"urxvt"},
         "-title",
         "-e",
         {"Shift-F1"},
         "it sends F11's bytes for Shift-F1"},
        // Fixed: mlterm's keypad point without NumLock sent nothing with the keypad left alone.
        {"mlterm",
         "mlterm",
         {"mlterm"},
         "--title",
         "-e",
         {"Alt-a", "Alt-1", "Shift-F1"},
         "with Alt it types the character with the eighth bit set; it keeps Shift-F1"},
        {"st",
         "stterm",
         {"stterm"},
         "-t",
         "-e",
         {"Control-Home"},
         "it sends Home's bytes for Ctrl-Home"},
        {"xfce4_terminal",
         "xfce4-terminal",
         {"dbus-run-session", "--", "xfce4-terminal", "--disable-server"},
         "--title",
         "-x",
         {"F1", "F10", "F11", "Alt-a", "Alt-1"},
         "it keeps F1 (help), F10 (menu), F11 (full screen), Alt-a (a menu) and Alt-1 (a tab)"},
        {"alacritty", "alacritty", {"alacritty"}, "--title", "-e", {}, ""},
        {"kitty",
         "kitty",
         {"env", "LIBGL_ALWAYS_SOFTWARE=1", "kitty", "--config", "NONE"},
         "--title",
         "",
         {},
         ""},
        {"pterm",
         "pterm",
         {"pterm"},
         "-title",
         "-e",
         {"Control-Left", "Control-Right", "Control-Home", "Control-End", "Control-Prior",
          "Control-Next", "Shift-F1", "Shift-F12"},
         "it sends the arrows' other form for Ctrl-Left and Ctrl-Right, nothing for Ctrl with "
         "Home, End, PageUp and PageDown, and F11's and F12's bytes for Shift-F1 and Shift-F12"},
        {"konsole",
         "konsole",
         withArguments(qtTerminal("konsole"), {"--nofork"}),
         "-p",
         "-e",
         {"Shift-F1", "F11"},
         "it keeps Shift-F1 (What's This) and F11 (full screen)",
         "tabtitle="},
        {"qterminal",
         "qterminal",
         qtTerminal("qterminal"),
         "",
         "-e",
         {"F11"},
         "it keeps F11 (full screen)"},
        {"zutty",
         "zutty",
         {"zutty"},
         "-title",
         "-e",
         withoutNumLockTyping(),
         "with the keypad in the mode it was found in, the keypad types its digits and point "
         "whatever NumLock says"},
        {"Eterm",
         "Eterm",
         {"Eterm"},
         "-T",
         "-e",
         {"Shift-Tab", "Shift-F1", "Shift-F12"},
         "it sends nothing for Shift-Tab, and F11's and F12's bytes for Shift-F1 and Shift-F12"},
    };
    return all;
}

// One terminal on the test's own display, running a command, with its window found and given
// the keyboard.
class TerminalWindow {
  public:
    TerminalWindow(const Terminal& terminal, const std::vector<std::string>& command)
        : title_("arcsine-keys-" + std::to_string(getpid())),
          log_("/tmp/" + title_ + "-" + terminal.command + ".log") {
        std::vector<std::string> argv = withArguments({"env", "LC_ALL=C.UTF-8"}, terminal.start);
        if (!terminal.titleOption.empty()) {
            argv = withArguments(argv, {terminal.titleOption, terminal.titlePrefix + title_});
        }
        search_ = terminal.titleOption.empty() ? "--pid " : "--name " + title_;
        if (!terminal.commandOption.empty()) argv.push_back(terminal.commandOption);
        child_ = std::make_unique<Child>(withArguments(argv, command), log_);
        if (terminal.titleOption.empty()) search_ += std::to_string(child_->pid());
    }
    ~TerminalWindow() {
        child_.reset();
        std::remove(log_.c_str());
    }

    // The window, mapped and focused; empty with the reason when the terminal did not start.
    std::string show() {
        std::string window;
        const bool shown = waitUntil(
            [&] {
                window = commandOutput("xdotool search --onlyvisible " + search_ + " 2>/dev/null");
                return !window.empty() || !child_->running();
            },
            std::chrono::seconds(60));
        if (!shown || window.empty()) return "";
        window = window.substr(0, window.find('\n'));
        press("windowfocus --sync " + window + " mousemove --window " + window + " 4 4");
        return window;
    }
    std::string whyNotShown() {
        return std::string("it showed no window (the display answers: ") +
               (displayAnswers() ? "yes" : "no") + " " + getenv("DISPLAY") +
               "): " + fileContents(log_);
    }

  private:
    std::string title_;
    std::string log_;
    std::string search_;  // xdotool's search options for the window
    std::unique_ptr<Child> child_;
};

void PrintTo(const Terminal& terminal, std::ostream* out) {
    *out << terminal.name;
}

bool realTerminalsWanted() {
    return std::getenv("ARCSINE_REAL_TERMINALS") != nullptr;
}

class RealTerminals : public ::testing::TestWithParam<Terminal> {
  protected:
    void SetUp() override {
        if (!realTerminalsWanted()) GTEST_SKIP() << "runs in make test-emulators";
        for (const char* tool : {"Xvfb", "xdotool"}) {
            if (!installed(tool)) GTEST_SKIP() << tool << " is not installed";
        }
        if (!installed(GetParam().command))
            GTEST_SKIP() << GetParam().command << " is not installed";
        display_ = std::make_unique<VirtualDisplay>();
        if (!display_->ready()) GTEST_SKIP() << "no X server could start on :50 to :59";
    }

    std::unique_ptr<VirtualDisplay> display_;
};

// A file of the test's own in /tmp, removed at the end of the test; made before the terminal,
// it is removed after the terminal has gone.
struct ScratchFile {
    explicit ScratchFile(const std::string& use)
        : name(std::string("/tmp/arcsine-")
                   .append(use)
                   .append("-")
                   .append(std::to_string(getpid()))) {
        std::remove(name.c_str());
    }
    ~ScratchFile() { std::remove(name.c_str()); }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    const std::string name;
};

// The records the observer has written down, one a line.
std::vector<std::string> observed(const std::string& file) {
    std::vector<std::string> records;
    std::istringstream lines(fileContents(file));
    for (std::string line; std::getline(lines, line);) records.push_back(line);
    return records;
}

// Presses a case's key, then the marker key: what came before the marker's record is what the
// key gave.
class KeyRun {
  public:
    explicit KeyRun(std::string file) : file_(std::move(file)) {}

    std::optional<std::vector<std::string>> received(const KeyCase& key) {
        if (key.awaited) {
            press(key.actions);
            waitUntil([&] { return observed(file_).size() > seen_; }, std::chrono::seconds(10));
            press("key q");
        } else {
            press(key.actions + " key q");
        }
        std::vector<std::string> records;
        const bool marked = waitUntil(
            [&] {
                records = observed(file_);
                for (std::size_t at = seen_; at < records.size(); ++at) {
                    if (records[at] == marker) {
                        records = {records.begin() + static_cast<long>(seen_),
                                   records.begin() + static_cast<long>(at)};
                        seen_ = at + 1;
                        return true;
                    }
                }
                return false;
            },
            std::chrono::seconds(20));
        if (!marked) return std::nullopt;
        return records;
    }

  private:
    const std::string marker = describe(pc::typed('q'));
    std::string file_;
    std::size_t seen_ = 0;
};

std::vector<std::string> described(const std::vector<KeyRecord>& records) {
    std::vector<std::string> lines;
    for (KeyRecord record : records) lines.push_back(describe(record));
    return lines;
}

TEST_P(RealTerminals, DeliverThePcKeys) {
    const Terminal& terminal = GetParam();
    const ScratchFile observations("keys");
    const std::string& file = observations.name;
    TerminalWindow window(terminal, {testing_support::testHelperPath("key_observer"), file});
    if (window.show().empty()) GTEST_SKIP() << window.whyNotShown();
    ASSERT_TRUE(
        waitUntil([&] { return access(file.c_str(), F_OK) == 0; }, std::chrono::seconds(30)))
        << "the observer did not start in the window";
    if (!terminal.leftOut.empty()) std::cout << "Left out: " << terminal.whyLeftOut << "\n";
    KeyRun run(file);
    auto check = [&](const std::vector<KeyCase>& cases) {
        for (const KeyCase& key : cases) {
            if (terminal.leftOut.contains(key.name)) continue;
            const auto records = run.received(key);
            ASSERT_TRUE(records) << key.name << ": the marker after it never came";
            EXPECT_EQ(*records, described(key.records)) << key.name;
        }
    };
    check(mainKeys());
    if (HasFatalFailure()) return;
    check(keypadWithoutNumLock());
    if (HasFatalFailure()) return;
    press("key Num_Lock");
    check(keypadWithNumLock());
}

// A line typed into the program, and the number it must read. The key case it rests on is
// left out with it where the terminal cannot send that key.
struct ProgramLine {
    std::string name;
    std::string actions;
    std::string line;
    std::string restsOn;
};

std::vector<ProgramLine> programLines() {
    std::string allDigits;
    for (int digit : {kp0, kp1, kp2, kp3, kp4, kp5, kp6, kp7, kp8, kp9}) {
        allDigits += keypad(digit) + " ";
    }
    return {
        // 123, Left, Left, Delete, 9: 19; Home, Insert, 0 and the point: 0.19; End, then the
        // keypad's 1 and Backspace; the keypad's Enter.
        {"EditingKeys",
         "key 1 2 3 Left Left Delete 9 Home Insert 0 period End key Num_Lock " + keypad(kp1) +
             " key BackSpace " + keypad(kpEnter),
         "0.19", ""},
        // Fixed: pterm's keypad typed no digits, the Qt widget's 5 without NumLock typed an E.
        {"KeypadAlone",
         keypad(kpMinus) + " " + keypad(kp5) + " key Num_Lock " + keypad(kpPoint) + " " +
             allDigits + keypad(kpEnter),
         "-.0123456789", "Keypad5WithoutNumLock"},
    };
}

// The program itself: a number typed with the editing keys and the keypad, ended with the
// keypad's Enter, is the line the program reads.
TEST_P(RealTerminals, TheProgramReadsALineEndedOnTheKeypad) {
    for (const ProgramLine& typed : programLines()) {
        SCOPED_TRACE(typed.name);
        if (GetParam().leftOut.contains(typed.restsOn)) continue;
        const ScratchFile written("line");
        const std::string& output = written.name;
        TerminalWindow window(GetParam(), {"sh", "-c", "exec \"$0\" > \"$1\"",
                                           testing_support::programPath(), output});
        if (window.show().empty()) GTEST_SKIP() << window.whyNotShown();
        ASSERT_TRUE(waitUntil([&] { return fileContents(output).ends_with("? "); },
                              std::chrono::seconds(30)))
            << fileContents(output);
        press(typed.actions);
        EXPECT_TRUE(waitUntil([&] { return fileContents(output).ends_with("CONTINUE\r\n"); },
                              std::chrono::seconds(20)));
        EXPECT_NE(fileContents(output).find("? " + typed.line + "\r\nThe arcsine("),
                  std::string::npos)
            << fileContents(output);
    }
}

INSTANTIATE_TEST_SUITE_P(Emulators, RealTerminals, ::testing::ValuesIn(terminals()),
                         [](const ::testing::TestParamInfo<Terminal>& param) {
                             return param.param.name;
                         });

}  // namespace
}  // namespace platform::testing

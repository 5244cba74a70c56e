// The whole program on the in-memory PC, from start-up to the end of the process, driven by
// arbitrary input: the bytes choose the redirection of both standard streams, the screen size,
// the starting row, the typing rhythm and a NO87 entry, then give either the keys typed
// (characters, editing and function keys, Ctrl-C, the Ctrl-Break record, raw key records) or the
// redirected standard input byte for byte, which ends wherever the data ends. Every run must end
// through the termination sequence with exit code 0 and leave a well-formed dialogue behind.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/pc_key_codes.h"
#include "support/transcript/sim_run_check.h"
#include "support/typing/sim_keys.h"

namespace {

using platform::KeyRecord;
using platform::pc::withControl;
namespace scan = platform::pc::scan;

constexpr std::uint8_t added = platform::pc::enhancedKeyCharacter;
constexpr std::uint8_t f2 = scan::f1 + 1, f3 = scan::f1 + 2;

// Keys by their records as the keyboard delivers them, the forms of the separate cursor block
// included. The fuzz inputs choose them by their place in this list.
constexpr KeyRecord specialKeys[] = {
    {scan::enter, '\r'},
    {scan::enhancedKeypad, '\r'},
    {scan::escape, 0x1B},
    {scan::backspace, '\b'},
    {scan::tab, '\t'},
    {scan::tab, 0},  // Shift-Tab
    withControl('c'),
    platform::pc::ctrlBreak,
    {scan::left, 0},
    {scan::left, added},
    {scan::right, 0},
    {scan::right, added},
    {scan::up, 0},
    {scan::up, added},
    {scan::down, 0},
    {scan::down, added},
    {scan::home, 0},
    {scan::home, added},
    {scan::end, 0},
    {scan::end, added},
    {scan::pageUp, 0},
    {scan::pageDown, 0},
    {scan::insert, 0},
    {scan::insert, added},
    {scan::del, 0},
    {scan::del, added},
    {scan::ctrlLeft, 0},
    {scan::ctrlRight, 0},
    {scan::ctrlEnd, 0},
    {scan::ctrlPageDown, 0},
    {scan::ctrlHome, 0},
    {scan::ctrlPageUp, 0},
    {scan::f1, 0},
    {f2, 0},
    {f3, 0},
    {scan::f10, 0},
    {scan::f11, 0},
    {scan::f12, 0},
    {scan::shiftF1, 0},
    {scan::ctrlF1, 0},
    {scan::altF1, 0},
    {platform::pc::scanCodeOf('a'), 0},  // Alt-A
    {scan::alt1, 0},
    {scan::ctrl2, 0},
    {scan::ctrlPrintScreen, 0},
    {scan::enhancedKeypad, '/'},
    withControl('t'),
    withControl('r'),
    withControl('k'),
    withControl('u'),
    withControl('j'),
    withControl('g'),
    withControl('l'),
    withControl('^'),
    withControl('_'),
    withControl('\\'),
    withControl(']'),
    {scan::enter, '\n'},   // Ctrl-Enter
    {scan::backspace, 0},  // Alt-Backspace
    withControl('b'),
    withControl('e'),
    withControl('f'),
    withControl('n'),
    // Characters typed with Alt on the numeric keypad.
    {0, 0xFE},
    {0, 0xFF},
    {0, 0xE0},
};
constexpr std::uint8_t rawRecord = 0x7E;   // the next two bytes are scan code and character
constexpr std::uint8_t repeatLast = 0x7F;  // the last key again, 1 to 256 times

class Bytes {
  public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return size_ == 0; }
    std::uint8_t next() {
        if (size_ == 0) return 0;
        --size_;
        return *data_++;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
};

void addKey(testing_support::SimRun& run, std::uint8_t code, Bytes& bytes) {
    if (code < 0x80) {
        run.keys.push_back(testing_support::typed(std::string(1, static_cast<char>(code))).front());
        return;
    }
    const std::uint8_t special = code - 0x80;
    if (special < std::size(specialKeys)) {
        run.keys.push_back(specialKeys[special]);
    } else if (special == rawRecord) {
        const std::uint8_t scanCode = bytes.next();
        run.keys.push_back({scanCode, bytes.next()});
    } else if (special == repeatLast && !run.keys.empty()) {
        const KeyRecord last = run.keys.back();
        run.keys.insert(run.keys.end(), bytes.next() + 1u, last);
    }
}

testing_support::SimRun decode(Bytes& bytes) {
    testing_support::SimRun run;
    const std::uint8_t choices = bytes.next();
    run.outputRedirected = (choices & 1) != 0;
    run.inputRedirected = (choices & 2) != 0;
    run.size = {20 + bytes.next() % 181, 2 + bytes.next() % 49};
    if ((choices & 8) != 0) run.startRow = run.size.rows;
    if ((choices & 16) != 0) run.typingRhythm = bytes.next();
    if ((choices & 4) != 0) {
        std::string value;
        for (int length = bytes.next() % 9; length > 0; --length) value += char(bytes.next());
        run.no87 = value.substr(0, value.find('\0'));
    }
    while (!bytes.empty()) {
        if (run.inputRedirected) {
            run.input.push_back(bytes.next());
        } else {
            addKey(run, bytes.next(), bytes);
        }
    }
    return run;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes bytes(data, size);
    const testing_support::SimRun run = decode(bytes);
    if (const auto problem = testing_support::simRunProblem(run)) {
        std::fprintf(stderr, "%s (output %s, input %s, %dx%d, %zu keys, %zu input bytes)\n",
                     problem->c_str(), run.outputRedirected ? "redirected" : "console",
                     run.inputRedirected ? "redirected" : "console", run.size.columns,
                     run.size.rows, run.keys.size(), run.input.size());
        std::abort();
    }
    return 0;
}

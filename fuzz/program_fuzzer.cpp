// The whole program on the in-memory PC, from start-up to the end of the process, driven by
// arbitrary input: the bytes choose the redirection of both standard streams, the screen size,
// the starting row, the typing rhythm and a NO87 entry, then give either the keys typed
// (characters, editing and function keys, Ctrl-C, the Ctrl-Break record, raw key records) or the
// redirected standard input byte for byte, which ends wherever the data ends. Every run must end
// through the termination sequence with exit code 0 and leave a well-formed dialogue behind.
#include <time.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "support/sim_keys.h"
#include "support/transcript/sim_run_check.h"

// The error wait pauses in real time before it reads its key; thousands of runs a second
// cannot wait for it.
extern "C" int nanosleep(const struct timespec*, struct timespec*) {
    return 0;
}

namespace {

using platform::KeyRecord;

// Keys by their records as the keyboard delivers them, the 0xE0 forms of the separate
// cursor block included.
constexpr KeyRecord specialKeys[] = {
    {0x1C, 0x0D}, {0xE0, 0x0D}, {0x01, 0x1B}, {0x0E, 0x08}, {0x0F, 0x09}, {0x0F, 0x00},
    {0x2E, 0x03}, {0x00, 0x00}, {0x4B, 0x00}, {0x4B, 0xE0}, {0x4D, 0x00}, {0x4D, 0xE0},
    {0x48, 0x00}, {0x48, 0xE0}, {0x50, 0x00}, {0x50, 0xE0}, {0x47, 0x00}, {0x47, 0xE0},
    {0x4F, 0x00}, {0x4F, 0xE0}, {0x49, 0x00}, {0x51, 0x00}, {0x52, 0x00}, {0x52, 0xE0},
    {0x53, 0x00}, {0x53, 0xE0}, {0x73, 0x00}, {0x74, 0x00}, {0x75, 0x00}, {0x76, 0x00},
    {0x77, 0x00}, {0x84, 0x00}, {0x3B, 0x00}, {0x3C, 0x00}, {0x3D, 0x00}, {0x44, 0x00},
    {0x85, 0x00}, {0x86, 0x00}, {0x54, 0x00}, {0x5E, 0x00}, {0x68, 0x00}, {0x1E, 0x00},
    {0x78, 0x00}, {0x03, 0x00}, {0x72, 0x00}, {0xE0, 0x2F}, {0x14, 0x14}, {0x13, 0x12},
    {0x25, 0x0B}, {0x16, 0x15}, {0x24, 0x0A}, {0x22, 0x07}, {0x26, 0x0C}, {0x07, 0x1E},
    {0x0C, 0x1F}, {0x2B, 0x1C}, {0x1B, 0x1D}, {0x1C, 0x0A}, {0x0E, 0x00}, {0x30, 0x02},
    {0x12, 0x05}, {0x21, 0x06}, {0x31, 0x0E}, {0x00, 0xFE}, {0x00, 0xFF}, {0x00, 0xE0},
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

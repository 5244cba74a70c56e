// The output buffer over a sink that records each write: units are written whole and in order,
// in few writes, and the signal path writes only what a write in progress has not.
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/terminal/output_buffer.h"

#ifndef _WIN32
#include <sys/time.h>
#endif

namespace platform::terminal {
namespace {

struct RecordingSink final : ByteSink {
    std::vector<std::string> writes;
    std::function<void()> duringWrite;  // as a signal arriving in the middle of a write
    void write(const char* bytes, std::size_t count) override {
        writes.emplace_back(bytes, count);
        if (duringWrite) std::exchange(duringWrite, nullptr)();
    }
};

constexpr std::size_t capacity = 16384;  // the buffer's

TEST(OutputBuffer, WritesWholeUnitsInOrderInFewWrites) {
    struct Case {
        const char* name;
        std::vector<std::string> units;
        std::vector<std::string> writes;  // after a flush
    };
    const std::string most(capacity - 2, 'm'), huge(capacity + 1, 'h');
    const Case cases[] = {
        {"nothing", {}, {}},
        {"small units in one write",
         {"\x1b[1;1H", "a", "\xe2\x94\x80"},
         {"\x1b[1;1Ha\xe2\x94\x80"}},
        {"a unit that does not fit goes after the rest, whole", {most, "abc"}, {most, "abc"}},
        {"one that fills the buffer exactly", {most, "ab"}, {most + "ab"}},
        {"one larger than the buffer, after what came before", {"x", huge, "y"}, {"x", huge, "y"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingSink sink;
        OutputBuffer buffer(sink);
        for (const std::string& unit : c.units) buffer.append(unit);
        buffer.flush();
        buffer.flush();  // nothing left: no empty write
        EXPECT_EQ(sink.writes, c.writes);
    }
}

TEST(OutputBuffer, TheSignalPathWritesWhatIsPendingOnce) {
    RecordingSink sink;
    OutputBuffer buffer(sink);
    buffer.append("ab");
    buffer.flushFromSignal();
    buffer.flush();
    EXPECT_EQ(sink.writes, (std::vector<std::string>{"ab"}));
}

// A signal that cuts a write short leaves that write alone: writing it again would show its
// bytes twice.
TEST(OutputBuffer, TheSignalPathLeavesAWriteInProgressAlone) {
    RecordingSink sink;
    OutputBuffer buffer(sink);
    sink.duringWrite = [&buffer] { buffer.flushFromSignal(); };
    buffer.append("ab");
    buffer.flush();
    buffer.append("c");
    buffer.flush();
    EXPECT_EQ(sink.writes, (std::vector<std::string>{"ab", "c"}));
}

// The signals of a timer reach the buffer where the platform has them: the one that ends a run,
// or stops it, at any instruction.
#ifndef _WIN32
// Unit k of the stream is unitSize bytes of one letter, the next unit's the next letter: a byte
// sent twice or lost shifts the stream. The check, done as the bytes come, is async-signal-safe.
struct CheckingSink final : ByteSink {
    static constexpr std::size_t unitSize = 4096;
    static char letterAt(std::size_t position) {
        return static_cast<char>('A' + position / unitSize % 26);
    }
    volatile std::size_t position = 0;
    volatile std::size_t wrong = 0;
    void write(const char* bytes, std::size_t count) override {
        const std::size_t start = position;
        std::size_t mismatches = 0;
        for (std::size_t i = 0; i < count; ++i) mismatches += bytes[i] != letterAt(start + i);
        wrong = wrong + mismatches;
        position = position + count;
    }
};

OutputBuffer* interruptedBuffer = nullptr;

void flushFromTimer(int) {
    interruptedBuffer->flushFromSignal();
}

// A stop, say, that can come at any instruction of the run: a timer's signals, hundreds of them,
// fall at every kind of point of the appends, and each byte is written once, in order.
// Fixed: a signal in the middle of an append had the buffer send again what it had sent.
TEST(OutputBuffer, ASignalAtAnyStepOfAnAppendWritesEachByteOnce) {
    std::vector<std::string> units;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        units.emplace_back(CheckingSink::unitSize, letter);
    }
    CheckingSink sink;
    OutputBuffer buffer(sink);
    interruptedBuffer = &buffer;
    struct sigaction action {
    }, found{};
    action.sa_handler = flushFromTimer;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGALRM, &action, &found);
    const itimerval often{{0, 50}, {0, 50}}, never{};
    setitimer(ITIMER_REAL, &often, nullptr);
    constexpr std::size_t count = 20000;
    for (std::size_t unit = 0; unit < count; ++unit) buffer.append(units[unit % units.size()]);
    setitimer(ITIMER_REAL, &never, nullptr);
    sigaction(SIGALRM, &found, nullptr);
    buffer.flush();
    EXPECT_EQ(sink.wrong, 0u);
    EXPECT_EQ(sink.position, count * CheckingSink::unitSize);
}

#endif

}  // namespace
}  // namespace platform::terminal

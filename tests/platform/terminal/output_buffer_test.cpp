// The output buffer over a sink that records each write: units are written whole and in order,
// in few writes, and the signal path writes only what a write in progress has not.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/terminal/output_buffer.h"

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

}  // namespace
}  // namespace platform::terminal

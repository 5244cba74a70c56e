// The reader thread's hand-over of the bytes of a pipe, and its end with its owner.
#include "platform/windows/byte_reader_thread.h"

#include <gtest/gtest.h>

#include <windows.h>
// After windows.h, which it needs.
#include <tlhelp32.h>

#include "platform/windows/console_control.h"
#include "platform/windows/owned_handle.h"

namespace platform::windows {
namespace {

struct Pipe {
    Pipe() {
        HANDLE readEnd = nullptr, writeEnd = nullptr;
        if (CreatePipe(&readEnd, &writeEnd, nullptr, 0)) {
            reader = OwnedHandle(readEnd);
            writer = OwnedHandle(writeEnd);
        }
    }
    bool write(const char* bytes, DWORD count) {
        DWORD written = 0;
        return WriteFile(writer.get(), bytes, count, &written, nullptr) && written == count;
    }
    OwnedHandle reader, writer;
};

void noSleep() {}

// The threads of this process now.
int threadCount() {
    const OwnedHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    int count = 0;
    for (BOOL more = Thread32First(snapshot.get(), &entry); more;
         more = Thread32Next(snapshot.get(), &entry)) {
        if (entry.th32OwnerProcessID == GetCurrentProcessId()) ++count;
    }
    return count;
}

TEST(ByteReaderThread, HandsOverEachByteAndThenTheEnd) {
    Pipe pipe;
    ASSERT_TRUE(pipe.write("ab", 2));
    ByteReaderThread reader(pipe.reader.get());
    for (char expected : {'a', 'b'}) {
        const std::optional<ByteRead> read = reader.next(noSleep);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->count, 1u);
        EXPECT_EQ(read->byte, static_cast<std::uint8_t>(expected));
    }
    pipe.writer = OwnedHandle();
    const std::optional<ByteRead> end = reader.next(noSleep);
    ASSERT_TRUE(end);
    EXPECT_EQ(end->count, 0u);
    EXPECT_EQ(end->error, static_cast<DWORD>(ERROR_BROKEN_PIPE));
}

// Fixed: the reader thread outlived its owner, its read waiting and its events open.
TEST(ByteReaderThread, EndsWithItsOwnerWhileItsReadWaits) {
    Pipe pipe;
    const int threadsBefore = threadCount();
    {
        ByteReaderThread reader(pipe.reader.get());
        // The break comes while the read waits on the empty pipe.
        EXPECT_FALSE(reader.next(markBreakPending));
        EXPECT_TRUE(reader.pending());
        EXPECT_TRUE(takeBreak());
    }
    EXPECT_EQ(threadCount(), threadsBefore);
    // No read of the ended thread's is left to take the byte: it comes here, before the end.
    ASSERT_TRUE(pipe.write("x", 1));
    pipe.writer = OwnedHandle();
    char byte = 0;
    DWORD count = 0;
    EXPECT_TRUE(ReadFile(pipe.reader.get(), &byte, 1, &count, nullptr));
    EXPECT_EQ(count, 1u);
    EXPECT_EQ(byte, 'x');
}

}  // namespace
}  // namespace platform::windows

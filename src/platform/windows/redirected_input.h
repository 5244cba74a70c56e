#pragma once
// A redirected standard input, byte by byte as the dialogue uses it. A file is read ahead in
// large blocks, and at every end of the run its file pointer is set back to just past the last
// byte taken, so that the next reader of the file goes on from there. A pipe is never read a
// byte beyond those taken: the bytes it is found to hold are read one at a time at once. A read
// that may wait (an empty pipe, one that cannot tell what it holds, a device) is made on the
// reader thread, whose wait also ends at a break (byte_reader_thread.h).

#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/windows/byte_reader_thread.h"

namespace platform::windows {

class RedirectedInput {
  public:
    // beforeWait runs before a read that would wait.
    RedirectedInput(HANDLE input, std::function<void()> beforeWait);
    RedirectedInput(const RedirectedInput&) = delete;
    RedirectedInput& operator=(const RedirectedInput&) = delete;

    struct Result {
        std::optional<std::uint8_t> byte;  // nothing at the end of the input
        int errorNumber = 0;               // the failure as errno counts it; EINTR for a break
    };
    // A break that came before the byte is reported first. A read the break interrupted goes
    // on: the next call takes its byte.
    Result read();

    // Sets a file read ahead back to just past the last byte taken; harmless when repeated: the
    // pointer is set, not moved. The file's reads and this are made under the guard of
    // console_control.h.
    void giveBack() const;

  private:
    enum class Kind { file, pipe, device };

    Result readFromFile();
    Result readFromPipe();
    Result readWaiting();

    static constexpr DWORD blockSize = 65536;
    HANDLE input_;
    std::function<void()> beforeWait_;
    Kind kind_;
    // A file: the block read ahead, and the file pointer just past the last byte taken.
    std::vector<std::uint8_t> block_;
    std::size_t next_ = 0, filled_ = 0;
    LONGLONG taken_ = 0;
    bool readAhead_ = false;
    // A pipe: the bytes it was found to hold that are not taken yet.
    DWORD available_ = 0;
    ByteReaderThread reader_;
};

// A system error code as the errno of the same failure.
int errnoFor(DWORD error);

}  // namespace platform::windows

#include "platform/windows/redirected_input.h"

#include <cerrno>
#include <utility>

#include "platform/windows/console_control.h"

namespace platform::windows {

int errnoFor(DWORD error) {
    switch (error) {
        case ERROR_OPERATION_ABORTED:
            return EINTR;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
        case ERROR_WRITE_PROTECT:
            return EACCES;
        case ERROR_BUSY:
            return EBUSY;
        case ERROR_DEV_NOT_EXIST:
        case ERROR_BAD_UNIT:
        case ERROR_FILE_NOT_FOUND:
            return ENODEV;
        case ERROR_SEM_TIMEOUT:
            return ETIMEDOUT;
        default:
            return EIO;
    }
}

namespace {

// A file whose pointer can be set back; anything else of the disk kind is taken as a device.
bool isFile(HANDLE input, LONGLONG& pointer) {
    LARGE_INTEGER at{};
    const bool seekable = GetFileType(input) == FILE_TYPE_DISK &&
                          SetFilePointerEx(input, LARGE_INTEGER{}, &at, FILE_CURRENT);
    pointer = at.QuadPart;
    return seekable;
}

// The end of a pipe whose writer has gone, or of a file, is the end of the input.
bool isEnd(DWORD error) {
    return error == ERROR_SUCCESS || error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF;
}

RedirectedInput::Result resultOf(const ByteRead& read) {
    if (read.count == 1) return {read.byte};
    return isEnd(read.error) ? RedirectedInput::Result{}
                             : RedirectedInput::Result{std::nullopt, errnoFor(read.error)};
}

}  // namespace

RedirectedInput::RedirectedInput(HANDLE input, std::function<void()> beforeWait)
    : input_(input), beforeWait_(std::move(beforeWait)), kind_(Kind::device), reader_(input) {
    LONGLONG pointer = 0;
    if (isFile(input_, pointer)) {
        kind_ = Kind::file;
        taken_ = pointer;
        block_.resize(blockSize);
    } else if (GetFileType(input_) == FILE_TYPE_PIPE) {
        kind_ = Kind::pipe;
    }
}

RedirectedInput::Result RedirectedInput::read() {
    if (takeBreak()) return {std::nullopt, EINTR};
    switch (kind_) {
        case Kind::file:
            return readFromFile();
        case Kind::pipe:
            return readFromPipe();
        case Kind::device:
            break;
    }
    return readWaiting();
}

RedirectedInput::Result RedirectedInput::readFromFile() {
    const ConsoleCallGuard guard;
    if (next_ == filled_) {
        readAhead_ = true;
        DWORD count = 0;
        if (!ReadFile(input_, block_.data(), blockSize, &count, nullptr)) {
            return resultOf({0, 0, GetLastError()});
        }
        if (count == 0) return {};
        next_ = 0;
        filled_ = count;
    }
    ++taken_;
    return {block_[next_++]};
}

void RedirectedInput::giveBack() const {
    const ConsoleCallGuard guard;
    if (!readAhead_) return;
    LARGE_INTEGER at{};
    at.QuadPart = taken_;
    SetFilePointerEx(input_, at, nullptr, FILE_BEGIN);
}

// A byte the pipe holds is read at once; the output goes out only before a read that waits. A
// pipe that cannot tell what it holds (one that wine makes of a Linux pipe) is read as a device
// from then on, so that it is not asked again for every byte.
RedirectedInput::Result RedirectedInput::readFromPipe() {
    if (!reader_.pending() && available_ == 0) {
        DWORD holds = 0;
        if (PeekNamedPipe(input_, nullptr, 0, nullptr, &holds, nullptr)) {
            available_ = holds;
        } else if (GetLastError() != ERROR_BROKEN_PIPE) {
            kind_ = Kind::device;
        }
    }
    if (reader_.pending() || available_ == 0) return readWaiting();
    --available_;
    return resultOf(readOneByte(input_));
}

RedirectedInput::Result RedirectedInput::readWaiting() {
    const std::optional<ByteRead> read = reader_.next(beforeWait_);
    if (!read) {
        takeBreak();
        return {std::nullopt, EINTR};
    }
    return resultOf(*read);
}

}  // namespace platform::windows

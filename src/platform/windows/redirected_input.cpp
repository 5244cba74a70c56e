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

bool isEnd(DWORD error) {
    return error == ERROR_SUCCESS || error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF;
}

}  // namespace

RedirectedInput::RedirectedInput(HANDLE input, std::function<void()> beforeWait)
    : input_(input), beforeWait_(std::move(beforeWait)), kind_(Kind::device) {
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
    if (next_ == filled_) {
        readAhead_ = true;
        DWORD count = 0;
        if (!ReadFile(input_, block_.data(), blockSize, &count, nullptr)) {
            const DWORD error = GetLastError();
            return isEnd(error) ? Result{} : Result{std::nullopt, errnoFor(error)};
        }
        if (count == 0) return {};
        next_ = 0;
        filled_ = count;
    }
    taken_.store(taken_.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    return {block_[next_++]};
}

void RedirectedInput::giveBack() const {
    if (!readAhead_) return;
    LARGE_INTEGER at{};
    at.QuadPart = taken_.load(std::memory_order_relaxed);
    SetFilePointerEx(input_, at, nullptr, FILE_BEGIN);
}

// A byte the pipe holds is read at once; the output goes out only before a read that waits. A
// pipe that cannot tell what it holds (one that wine makes of a Linux pipe) is read as a device
// from then on, so that it is not asked again for every byte.
RedirectedInput::Result RedirectedInput::readFromPipe() {
    if (!reading_ && available_ == 0) {
        DWORD holds = 0;
        if (PeekNamedPipe(input_, nullptr, 0, nullptr, &holds, nullptr)) {
            available_ = holds;
        } else if (GetLastError() != ERROR_BROKEN_PIPE) {
            kind_ = Kind::device;
        }
    }
    if (reading_ || available_ == 0) return readWaiting();
    --available_;
    readByte();
    return lastRead();
}

void RedirectedInput::readByte() {
    count_ = 0;
    error_ = ReadFile(input_, &byte_, 1, &count_, nullptr) ? ERROR_SUCCESS : GetLastError();
}

// The end of a pipe whose writer has gone, or of a file, is the end of the input.
RedirectedInput::Result RedirectedInput::lastRead() const {
    if (count_ == 1) return {byte_};
    return isEnd(error_) ? Result{} : Result{std::nullopt, errnoFor(error_)};
}

DWORD WINAPI RedirectedInput::reader(void* self) {
    auto* input = static_cast<RedirectedInput*>(self);
    for (;;) {
        WaitForSingleObject(input->wanted_, INFINITE);
        input->readByte();
        SetEvent(input->done_);
    }
}

bool RedirectedInput::start() {
    if (done_ != nullptr) return true;
    wanted_ = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    done_ = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    HANDLE thread = CreateThread(nullptr, 64 * 1024, reader, this, 0, nullptr);
    if (thread == nullptr) return false;
    CloseHandle(thread);
    return true;
}

RedirectedInput::Result RedirectedInput::readWaiting() {
    if (!start()) return {std::nullopt, EIO};
    if (!reading_) {
        beforeWait_();
        SetEvent(wanted_);
    }
    reading_ = true;
    const HANDLE handles[2] = {done_, breakEvent()};
    if (WaitForMultipleObjects(2, handles, FALSE, INFINITE) != WAIT_OBJECT_0) {
        takeBreak();
        return {std::nullopt, EINTR};
    }
    reading_ = false;
    return lastRead();
}

}  // namespace platform::windows

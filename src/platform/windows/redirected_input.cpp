#include "platform/windows/redirected_input.h"

#include <cerrno>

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

DWORD WINAPI RedirectedInput::reader(void* self) {
    auto* input = static_cast<RedirectedInput*>(self);
    for (;;) {
        WaitForSingleObject(input->wanted_, INFINITE);
        input->count_ = 0;
        input->error_ = ReadFile(input->input_, &input->byte_, 1, &input->count_, nullptr)
                            ? ERROR_SUCCESS
                            : GetLastError();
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

// The end of a pipe whose writer has gone, or of a file, is the end of the input.
RedirectedInput::Result RedirectedInput::read() {
    if (takeBreak()) return {std::nullopt, EINTR};
    if (!start()) return {std::nullopt, EIO};
    if (!reading_) SetEvent(wanted_);
    reading_ = true;
    const HANDLE handles[2] = {done_, breakEvent()};
    if (WaitForMultipleObjects(2, handles, FALSE, INFINITE) != WAIT_OBJECT_0) {
        takeBreak();
        return {std::nullopt, EINTR};
    }
    reading_ = false;
    if (count_ == 1) return {byte_};
    if (error_ == ERROR_SUCCESS || error_ == ERROR_BROKEN_PIPE || error_ == ERROR_HANDLE_EOF) {
        return {};
    }
    return {std::nullopt, errnoFor(error_)};
}

}  // namespace platform::windows

#pragma once
// A handle of the system's that its owner closes: an event, a thread, a file opened here.

#include <windows.h>

#include <utility>

namespace platform::windows {

class OwnedHandle {
  public:
    OwnedHandle() = default;
    // Takes a handle as the system gives it: null or INVALID_HANDLE_VALUE for none.
    explicit OwnedHandle(HANDLE handle) : handle_(handle) {}
    ~OwnedHandle() { close(); }
    OwnedHandle(OwnedHandle&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    OwnedHandle& operator=(OwnedHandle&& other) noexcept {
        if (this != &other) {
            close();
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }

    HANDLE get() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE; }

  private:
    void close() {
        if (*this) CloseHandle(handle_);
        handle_ = nullptr;
    }

    HANDLE handle_ = nullptr;
};

}  // namespace platform::windows

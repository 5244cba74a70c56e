#pragma once
// A redirected standard output: bytes gathered and written as they are with WriteFile, so
// that a run of output takes few calls. A write that fails loses its bytes, as on a full disk,
// and the run goes on.

#include <windows.h>

#include <string>
#include <string_view>

namespace platform::windows {

class RedirectedOutput {
  public:
    explicit RedirectedOutput(HANDLE output) : output_(output) {}
    ~RedirectedOutput() { flush(); }
    RedirectedOutput(const RedirectedOutput&) = delete;
    RedirectedOutput& operator=(const RedirectedOutput&) = delete;

    void append(std::string_view bytes);
    void flush();

  private:
    static constexpr std::size_t capacity = 16384;
    HANDLE output_;
    std::string pending_;
};

}  // namespace platform::windows

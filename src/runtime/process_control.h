#pragma once
// The run-time control of one process: what the start-up saved, the pending error, and the
// ends that lead into the termination sequence.

#include <cstdint>
#include <optional>

#include "errors/run_time_error.h"
#include "runtime/process.h"
#include "runtime/report_writer.h"

namespace runtime {

class ProcessControl {
  public:
    explicit ProcessControl(platform::Platform& platform);

    [[noreturn]] void run(const ProgramBody& body);

  private:
    numeric::Arithmetic& startUp();
    [[noreturn]] void endWithError(const errors::RunTimeError& error);
    [[noreturn]] void terminate(int exitCode);

    platform::Platform& platform_;
    platform::RedirectionFlags redirection_;
    console::Console console_;
    ReportWriter writer_;
    std::uint16_t pendingError_ = 0;
    // The platform state the start-up changed; each is given back only once it was saved.
    std::optional<bool> savedBreakChecking_;
    std::optional<platform::CriticalErrorHandler> savedCriticalErrorHandler_;
};

}  // namespace runtime

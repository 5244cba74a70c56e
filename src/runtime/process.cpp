// The run-time control of one process, side by side: the start-up in its fixed order, the
// roads from the running body to the end, and the one termination sequence they all take.
#include "runtime/process.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>

#include "errors/run_time_error.h"
#include "runtime/critical_errors.h"
#include "runtime/report_writer.h"
#include "runtime/reports.h"

namespace runtime {

namespace {

constexpr int floatingPointNotLoadedExitCode = 255;

// The run time's needs of the platform's version: 2.0 for an exit code at all, 2.10 to run.
enum class VersionFit { noExitCode, tooOld, fits };

VersionFit checkVersion(platform::Version version) {
    if (version.major < 2) return VersionFit::noExitCode;
    if (version.major == 2 && version.minor < 10) return VersionFit::tooOld;
    return VersionFit::fits;
}

class ProcessControl {
  public:
    ProcessControl(platform::Platform& platform, ArithmeticSelector& arithmetics)
        : platform_(platform),
          arithmetics_(arithmetics),
          console_(platform, redirection_),
          writer_(platform, console_) {}

    [[noreturn]] void run(const ProgramBody& body);

  private:
    numeric::Arithmetic& startUp();
    [[noreturn]] void endWithError(std::uint16_t code);
    [[noreturn]] void terminate(int exitCode);

    platform::Platform& platform_;
    ArithmeticSelector& arithmetics_;
    platform::RedirectionFlags redirection_;
    console::Console console_;
    ReportWriter writer_;
    errors::LocationMark location_;
    numeric::Arithmetic* arithmetic_ = nullptr;  // chosen before anything can raise
    std::uint16_t pendingError_ = 0;
    // The platform state the start-up changed; each is given back only once it was saved.
    std::optional<bool> savedBreakChecking_;
    std::optional<platform::CriticalErrorHandler> savedCriticalErrorHandler_;
};

// The start-up, the body once, then the road out that the body took.
void ProcessControl::run(const ProgramBody& body) {
    std::optional<std::uint16_t> failure;
    try {
        RunServices services{platform_, console_, redirection_, startUp(), location_};
        body(services);
    } catch (const errors::RunTimeError& error) {
        failure = error.code();
    }
    // The process ends outside the handlers, so that no exception is still alive at its end.
    if (failure) endWithError(*failure);
    terminate(0);
}

// The start-up, in its fixed order.
numeric::Arithmetic& ProcessControl::startUp() {
    const VersionFit versionFit = checkVersion(platform_.version());
    // Too old to have an exit code: nothing has been changed and nothing is written.
    if (versionFit == VersionFit::noExitCode) platform_.endProcess(0);
    arithmetic_ = selectArithmetic(platform_, arithmetics_);
    if (arithmetic_ == nullptr) {
        writeFloatingPointNotLoaded(writer_);
        terminate(floatingPointNotLoadedExitCode);
    }
    if (versionFit == VersionFit::tooOld) errors::raiseError(errors::requiresNewerPlatform);
    savedCriticalErrorHandler_ = platform_.installCriticalErrorHandler(raiseCriticalError);
    console_.setUp();
    redirection_ = platform::detectRedirection(platform_);
    savedBreakChecking_ = platform_.breakChecking();
    platform_.setBreakChecking(false);
    return *arithmetic_;
}

// The roads out of the running body: the normal end needs nothing more than the termination
// sequence with exit code 0; an error and a break are reported first.

// The break key of the line entry comes as a raised error too; it is reported as "*Break*" at
// the cursor, with no line ends around it.
void ProcessControl::endWithError(std::uint16_t code) {
    pendingError_ = code;
    if (code == errors::userBreak) {
        writer_.message(errors::userBreak);
    } else {
        arithmetic_->reset();
        writeFatalReport(writer_, code, location_.last());
    }
    terminate(0);
}

// The termination sequence: the error wait when due, the screen, the break setting and the
// critical-error handler given back, then the end of the process.

void ProcessControl::terminate(int exitCode) {
    // A start-up error ends before anything was saved that these steps would give back.
    if (pendingError_ < errors::firstStartUpError) {
        if (pendingError_ != 0 && !redirection_.input && !redirection_.output) {
            errorWait(writer_, platform_);
        }
        console_.restoreScreen();
        if (savedBreakChecking_) platform_.setBreakChecking(*savedBreakChecking_);
        if (savedCriticalErrorHandler_) {
            platform_.installCriticalErrorHandler(*savedCriticalErrorHandler_);
        }
    }
    platform_.endProcess(exitCode);
    // A virtual call is not known not to return; a platform that did return stops here.
    std::abort();
}

}  // namespace

void runProcess(platform::Platform& platform, const ProgramBody& body) {
    const std::unique_ptr<ArithmeticSelector> arithmetics = machineArithmetics();
    runProcess(platform, body, *arithmetics);
}

void runProcess(platform::Platform& platform, const ProgramBody& body,
                ArithmeticSelector& arithmetics) {
    ProcessControl(platform, arithmetics).run(body);
}

}  // namespace runtime

// The start-up in its fixed order, and the three roads from the running body to the end.
#include <exception>
#include <optional>

#include "errors/normal_end.h"
#include "numeric/select_arithmetic.h"
#include "runtime/critical_errors.h"
#include "runtime/process_control.h"
#include "runtime/reports.h"

namespace runtime {

namespace {

constexpr int floatingPointNotLoadedExitCode = 255;

bool below(platform::Version version, int major, int minor) {
    return version.major < major || (version.major == major && version.minor < minor);
}

}  // namespace

ProcessControl::ProcessControl(platform::Platform& platform)
    : platform_(platform), console_(platform, redirection_), writer_(platform, console_) {}

void runProcess(platform::Platform& platform, const ProgramBody& body) {
    ProcessControl(platform).run(body);
}

void ProcessControl::run(const ProgramBody& body) {
    // Too old to have an exit code: nothing has been changed and nothing is written.
    if (platform_.version().major < 2) platform_.endProcess(0);
    std::optional<errors::RunTimeError> failure;
    try {
        RunServices services{platform_, console_, redirection_, startUp()};
        body(services);
    } catch (const errors::NormalEnd&) {
    } catch (const errors::RunTimeError& error) {
        failure = error;
    }
    // The process ends outside the handlers, so that no exception is still alive at its end.
    if (failure) endWithError(*failure);
    pendingError_ = 0;
    terminate(0);
}

// The program's variables start at 0 before the body is given them.
numeric::Arithmetic& ProcessControl::startUp() {
    numeric::resetArithmetic();
    numeric::Arithmetic* arithmetic = nullptr;
    try {
        arithmetic = &numeric::selectArithmetic(
            platform_.environment(),
            [this](std::string_view bytes) { platform_.writeStandardOutput(bytes); });
    } catch (const std::exception&) {
        writeFloatingPointNotLoaded(writer_);
        terminate(floatingPointNotLoadedExitCode);
    }
    if (below(platform_.version(), 2, 10)) errors::raiseError(errors::requiresNewerPlatform);
    savedCriticalErrorHandler_ = platform_.installCriticalErrorHandler(raiseCriticalError);
    console_.setUp();
    redirection_ = detectRedirection(platform_);
    savedBreakChecking_ = platform_.breakChecking();
    platform_.setBreakChecking(false);
    return *arithmetic;
}

// The break key of the line entry comes as a raised error too; it is reported as "*Break*" at
// the cursor, with no line ends around it.
void ProcessControl::endWithError(const errors::RunTimeError& error) {
    pendingError_ = error.code();
    if (error.code() == errors::breakKey) {
        writer_.message(errors::breakKey);
    } else {
        numeric::resetArithmetic();
        writeFatalReport(writer_, error.code(), error.location());
    }
    terminate(0);
}

}  // namespace runtime

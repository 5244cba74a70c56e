// The one termination sequence: the error wait when due, the screen, the break setting and
// the critical-error handler given back, then the end of the process.
#include <cstdlib>

#include "runtime/process_control.h"
#include "runtime/reports.h"

namespace runtime {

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

}  // namespace runtime

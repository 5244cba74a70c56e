#include "runtime/critical_errors.h"

#include <cerrno>

#include "runtime/run_time_error.h"

namespace runtime {

std::uint16_t criticalErrorCode(int errorNumber) {
    switch (errorNumber) {
        // The break interrupted a read of a redirected standard input.
        case EINTR:
            return breakKey;
        case EACCES:
        case EPERM:
        case EROFS:
        case EBUSY:
            return permissionDenied;
        case ENXIO:
        case ENODEV:
            return deviceUnavailable;
        case ETIMEDOUT:
            return deviceTimeout;
#ifdef ENOMEDIUM
        case ENOMEDIUM:
            return diskNotReady;
#endif
#ifdef EMEDIUMTYPE
        case EMEDIUMTYPE:
            return diskMediaError;
#endif
        default:
            return deviceIoError;
    }
}

void raiseCriticalError(int errorNumber) {
    raiseError(criticalErrorCode(errorNumber));
}

}  // namespace runtime

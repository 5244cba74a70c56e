/*
 * Turns the errno of a failed standard input read into a run-time error, raised through the
 * platform's read up to the catch around the program body.
 */
#include "runtime/critical_errors.h"

#include <cerrno>

#include "errors/run_time_error.h"

namespace runtime {

std::uint16_t criticalErrorCode(int errorNumber) {
    switch (errorNumber) {
        // The break interrupted a read of a redirected standard input.
        case EINTR:
            return errors::userBreak;
        case EACCES:
        case EPERM:
        case EROFS:
        case EBUSY:
            return errors::permissionDenied;
        case ENXIO:
        case ENODEV:
            return errors::deviceUnavailable;
        case ETIMEDOUT:
            return errors::deviceTimeout;
#ifdef ENOMEDIUM
        // Not every C library defines this errno, hence the guard.
        case ENOMEDIUM:
            return errors::diskNotReady;
#endif
#ifdef EMEDIUMTYPE
        case EMEDIUMTYPE:
            return errors::diskMediaError;
#endif
        default:
            // Zero would land here too, so a caller must rule out success first.
            return errors::deviceIoError;
    }
}

void raiseCriticalError(int errorNumber) {
    errors::raiseError(criticalErrorCode(errorNumber));
}

}  // namespace runtime

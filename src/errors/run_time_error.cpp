/*
 * Keeps the latest marked location, which is thrown together with the code of an error.
 */
#include "errors/run_time_error.h"

namespace errors {

namespace {
ProgramLocation markedLocation;
}

void markProgramLocation(ProgramLocation location) {
    markedLocation = location;
}

void raiseError(std::uint16_t code) {
    throw RunTimeError(code, markedLocation);
}

}  // namespace errors

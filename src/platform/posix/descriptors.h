#pragma once
// Descriptors the program opens for itself stay above 0, 1 and 2: a standard stream that was
// closed at start stays closed instead of becoming the terminal or a pipe of the program.

namespace platform::posix {

// Gives back fd itself when it is above 2, else a close-on-exec copy above 2 (closing fd);
// -1 stays -1.
int aboveStandardStreams(int fd);

// Opens a pipe whose two ends are non-blocking and close-on-exec, both above 2. Gives false,
// with nothing left open, when it cannot.
bool openFlaggedPipe(int (&ends)[2]);

}  // namespace platform::posix

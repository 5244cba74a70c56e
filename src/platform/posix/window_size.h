#pragma once
// The size of a terminal's window, as the screen takes it.

#include "platform/platform.h"

namespace platform::posix {

// The window's size in characters, within smallestScreen .. largestScreen; 80 x 25 when the
// descriptor tells none.
ScreenSize windowSize(int fd);

// The controlling terminal's window size, read without taking the terminal: a run with both
// standard streams elsewhere writes nothing there, but breaks its redirected lines at that
// width. 80 x 25 without a controlling terminal.
ScreenSize controllingTerminalSize();

}  // namespace platform::posix

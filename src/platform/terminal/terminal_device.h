#pragma once
// A terminal as the run's screen and keyboard, whatever carries its bytes: the screen output
// drawn on it, its keyboard, and where its cursor stands.

#include "platform/platform.h"
#include "platform/terminal/keyboard.h"
#include "platform/terminal/screen_output.h"

namespace platform::terminal {

class TerminalDevice {
  public:
    virtual ~TerminalDevice() = default;

    virtual ScreenOutput& screen() = 0;
    virtual Keyboard& keyboard() = 0;
    // Where the cursor stood at the start, then where it was last placed.
    virtual CursorPosition cursorPosition() = 0;
};

}  // namespace platform::terminal

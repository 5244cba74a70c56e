#pragma once
// The console's keyboard: key events read with ReadConsoleInputW as PC key records, and the
// break (console_control.h) as the Ctrl-Break record. Waiting is done by the system, on the
// input handle and the break event, never by spinning. The input mode is the console's own
// without line input, echo and terminal sequences; without processed input while break
// checking is off, so that Ctrl-C is a key.

#include <windows.h>

#include <deque>
#include <functional>

#include "platform/platform.h"

namespace platform::windows {

class ConsoleKeyboard {
  public:
    // beforeWait runs before a wait for a key; untypable sounds the warning beep; lost runs
    // when the console is gone during a wait, and does not return.
    ConsoleKeyboard(HANDLE input, std::function<void()> beforeWait, std::function<void()> untypable,
                    std::function<void()> lost);
    ~ConsoleKeyboard() { restore(); }
    ConsoleKeyboard(const ConsoleKeyboard&) = delete;
    ConsoleKeyboard& operator=(const ConsoleKeyboard&) = delete;

    bool processedAtStart() const { return (startMode_ & ENABLE_PROCESSED_INPUT) != 0; }
    void setProcessedInput(bool on);

    bool keyArrives(int milliseconds);
    KeyRecord readKey();
    void discardTypedKeys();

    // Gives back the input mode found at start.
    void restore();

  private:
    bool wait(DWORD milliseconds);
    void takeEvents();

    HANDLE input_;
    std::function<void()> beforeWait_;
    std::function<void()> untypable_;
    std::function<void()> lost_;
    DWORD startMode_ = 0;
    std::deque<KeyRecord> keys_;
};

}  // namespace platform::windows

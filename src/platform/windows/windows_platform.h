#pragma once
// The real machine on Windows: the console's screen buffer and keyboard, the standard handles
// as the standard streams, the process environment in code page 437 and exit.

#include <windows.h>

#include <memory>

#include "platform/platform.h"
#include "platform/windows/console_control.h"
#include "platform/windows/console_keyboard.h"
#include "platform/windows/console_screen.h"
#include "platform/windows/environment_text.h"
#include "platform/windows/owned_handle.h"
#include "platform/windows/redirected_input.h"
#include "platform/windows/redirected_output.h"

namespace platform::windows {

class WindowsPlatform final : public Platform, private GiveBack {
  public:
    WindowsPlatform();
    ~WindowsPlatform() override;

    ScreenSize screenSize() override;
    CursorPosition cursorPosition() override;
    CursorShape cursorShape() override;
    void setCursorPosition(CursorPosition position) override;
    void setCursorShape(CursorShape shape) override;
    void storeCell(CursorPosition cell, std::uint8_t character, std::uint8_t attribute) override;
    void scrollUp(RowRange rows, std::uint8_t attribute) override;
    void clearRows(RowRange rows, std::uint8_t attribute) override;
    void beep() override;

    bool keyArrives(int milliseconds) override;
    KeyRecord readKey() override;
    void discardTypedKeys() override;
    void pause(int milliseconds) override;

    bool isConsole(StandardHandle handle) override;
    std::optional<std::uint8_t> readStandardInput() override;

    bool breakChecking() override { return breakChecking_; }
    void setBreakChecking(bool on) override;
    const char* const* environment() override { return environment_.entries(); }
    // There is no DOS version here: the one reported passes every check of the run time.
    Version version() override { return {7, 10}; }
    [[noreturn]] void endProcess(int exitCode) override;

  protected:
    void writeRedirectedOutput(std::string_view bytes) override;

  private:
    void flushAll();
    // What the run changed outside the process: the input file's pointer, the console's modes
    // and cursor. From the thread of a control event too.
    void giveBack() override;

    Environment environment_;
    HANDLE input_;
    HANDLE output_;
    bool inputIsConsole_;
    bool outputIsConsole_;
    OwnedHandle ownedScreen_;                    // the console's, when output is not it
    std::unique_ptr<ConsoleScreen> screen_;      // null when no console shows the screen
    ScreenSize unseenSize_;                      // of the screen that none shows
    std::unique_ptr<ConsoleKeyboard> keyboard_;  // null when the keys do not come from one
    RedirectedInput standardInput_;
    RedirectedOutput standardOutput_;
    bool breakChecking_ = true;
};

}  // namespace platform::windows

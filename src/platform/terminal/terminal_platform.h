#pragma once
// A platform whose screen and keyboard are a terminal's (terminal_device.h) when it has one.
// Without a terminal the screen is one that nobody sees (80 x 25 unless the platform sets its
// size), with the cursor at the start of its last row, and no key ever comes: a read gives
// Enter.

#include <cstdint>
#include <string_view>

#include "platform/platform.h"
#include "platform/terminal/terminal_device.h"

namespace platform::terminal {

class TerminalPlatform : public Platform {
  public:
    ScreenSize screenSize() override;
    CursorPosition cursorPosition() override;
    CursorShape cursorShape() override { return ScreenOutput::startShape; }
    void setCursorPosition(CursorPosition position) override;
    void setCursorShape(CursorShape shape) override;
    void storeCell(CursorPosition cell, std::uint8_t character, std::uint8_t attribute) override;
    void scrollUp(RowRange rows, std::uint8_t attribute) override;
    void clearRows(RowRange rows, std::uint8_t attribute) override;
    void beep() override;

    bool keyArrives(int milliseconds) override;
    KeyRecord readKey() override;
    void discardTypedKeys() override;

    // On the terminal, the characters under its encoding; redirected, the bytes as they are.
    void writeEnvironmentText(std::string_view text) override;

  protected:
    // The size of the screen that nobody sees, where there is no terminal: 80 x 25 unless the
    // platform knows better.
    void setUnseenScreenSize(ScreenSize size) { unseenScreen_ = size; }
    // The terminal of the run; null when there is none.
    virtual TerminalDevice* terminalDevice() = 0;
    // A wait for a key without a terminal, which no key ends.
    virtual void restWithoutKeyboard(int milliseconds) = 0;

  private:
    // The terminal's, null when there is none.
    ScreenOutput* screen();
    Keyboard* keyboard();

    ScreenSize unseenScreen_;
};

}  // namespace platform::terminal

#pragma once
// The visible window of a console screen buffer as a PC text screen. Cells are written through
// the cell API as the glyphs of code page 437 with their attribute, so that nothing depends on
// the console's code page. A run of cells along a row and the cursor's placement are held
// until the next other use of the console, so that a text costs one call. On a buffer taller
// than the window, the scroll of the text window moves the window down the buffer, so that the
// rows above it stay. The console's modes and cursor are given back once, at the end or from
// the thread of a control event; every call on the console is made under the guard of
// console_control.h.

#include <windows.h>

#include <vector>

#include "platform/platform.h"

namespace platform::windows {

// The screen that a console window shows, within the bounds of a PC screen.
ScreenSize windowSize(const SMALL_RECT& window);

class ConsoleScreen {
  public:
    explicit ConsoleScreen(HANDLE output);
    ~ConsoleScreen() {
        flush();
        restore();
    }
    ConsoleScreen(const ConsoleScreen&) = delete;
    ConsoleScreen& operator=(const ConsoleScreen&) = delete;

    ScreenSize size() const { return size_; }
    CursorPosition cursor() const { return cursor_; }
    CursorShape shape() const;
    void placeCursor(CursorPosition position) { cursor_ = position; }
    void setShape(CursorShape shape);
    void storeCell(CursorPosition cell, std::uint8_t character, std::uint8_t attribute);
    void scrollUp(RowRange rows, std::uint8_t attribute);
    void clearRows(RowRange rows, std::uint8_t attribute);
    void beep();

    // Writes the cells held and places the cursor.
    void flush();
    // Gives back the cursor and the output mode found at start; later writes are left out. It
    // writes none of the cells held.
    void restore();

  private:
    COORD bufferCell(CursorPosition cell) const;
    SMALL_RECT bufferRows(RowRange rows) const;
    void writeRun();
    bool moveWindowDown(RowRange rows, const CHAR_INFO& blank);

    HANDLE output_;
    SMALL_RECT window_{};
    int bufferRows_ = 0;
    ScreenSize size_;
    CursorPosition cursor_;
    CursorPosition shownCursor_{0, 0};
    CONSOLE_CURSOR_INFO startCursor_{25, TRUE};
    CONSOLE_CURSOR_INFO shownShape_{25, TRUE};
    DWORD startMode_ = 0;
    bool restored_ = false;
    CursorPosition runStart_;
    std::vector<CHAR_INFO> run_;
};

}  // namespace platform::windows

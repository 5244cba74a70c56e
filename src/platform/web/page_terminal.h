#pragma once
// The page's terminal as a PC text screen and keyboard: the terminal logic's VT screen output
// and key decoder over the page's transport. The terminal takes xterm's control sequences and
// its keys send xterm's, in UTF-8; its size and cursor at the start are the page's.

#include "platform/platform.h"
#include "platform/terminal/output_buffer.h"
#include "platform/terminal/vt_screen_output.h"
#include "platform/web/page_calls.h"
#include "platform/web/page_keyboard.h"
#include "platform/web/page_sinks.h"

namespace platform::web {

class PageTerminal {
  public:
    explicit PageTerminal(const PageSettings& settings);
    ~PageTerminal() { restore(); }
    PageTerminal(const PageTerminal&) = delete;
    PageTerminal& operator=(const PageTerminal&) = delete;

    ScreenSize size() const { return size_; }
    // Where the cursor was last placed, or where it stood at the start.
    CursorPosition cursorPosition() const { return screen_.placed().value_or(start_); }
    static constexpr CursorShape startShape = terminal::ScreenOutput::startShape;

    void placeCursor(CursorPosition position) { screen_.placeCursor(position); }
    void setCursorShape(CursorShape shape) { screen_.setCursorShape(shape); }
    void storeCell(CursorPosition position, std::uint8_t code) {
        screen_.storeCell(position, code);
    }
    void scrollUp(RowRange rows) { screen_.scrollUp(rows); }
    void clearRows(RowRange rows) { screen_.clearRows(rows); }
    void beep() { screen_.beep(); }

    // The keyboard shows the pending output before it waits.
    PageKeyboard& keyboard() { return keyboard_; }

    // Places the cursor where it was asked for and shows the pending output.
    void flush();
    // Gives the terminal back for the next run: full screen as scroll region, cursor visible in
    // the default shape. Done once.
    void restore();

  private:
    const ScreenSize size_;
    const CursorPosition start_;
    TerminalSink sink_;
    terminal::OutputBuffer buffer_{sink_};
    terminal::VtScreenOutput screen_;
    PageKeyboard keyboard_;
    bool restored_ = false;
};

}  // namespace platform::web

#pragma once
// The page's terminal as a PC text screen and keyboard: the terminal logic's VT screen output
// and key decoder over the page's transport. The terminal takes xterm's control sequences and
// its keys send xterm's, in UTF-8; its size and cursor at the start are the page's.

#include "platform/platform.h"
#include "platform/terminal/output_buffer.h"
#include "platform/terminal/terminal_device.h"
#include "platform/terminal/vt_screen_output.h"
#include "platform/web/page_calls.h"
#include "platform/web/page_keyboard.h"
#include "platform/web/page_sinks.h"

namespace platform::web {

class PageTerminal final : public terminal::TerminalDevice {
  public:
    explicit PageTerminal(const PageSettings& settings);
    ~PageTerminal() override { restore(); }
    PageTerminal(const PageTerminal&) = delete;
    PageTerminal& operator=(const PageTerminal&) = delete;

    terminal::ScreenOutput& screen() override { return screen_; }
    // The keyboard shows the pending output before it waits.
    terminal::Keyboard& keyboard() override { return keyboard_; }
    CursorPosition cursorPosition() override { return screen_.placed().value_or(start_); }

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

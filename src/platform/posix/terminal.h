#pragma once
// The screen and keyboard of a terminal: raw mode for the whole run, PC character cells drawn
// with a few control sequences or as plain lines of text, and the terminal given back as it was
// found on every way out. The sequences, and the fallback for terminals that cannot take them, are
// listed at the top of terminal.cpp.

#include <atomic>
#include <csignal>
#include <memory>
#include <optional>

#include "platform/platform.h"
#include "platform/posix/descriptor_sink.h"
#include "platform/posix/terminal_keyboard.h"
#include "platform/posix/terminal_modes.h"
#include "platform/terminal/cursor_shape_control.h"
#include "platform/terminal/output_buffer.h"
#include "platform/terminal/screen_output.h"
#include "platform/terminal/terminal_device.h"
#include "platform/terminal/terminfo_keys.h"

namespace platform::posix {

struct TerminalOptions {
    bool plain = false;  // no control sequences at all (TERM unset or "dumb")
    bool utf8 = true;    // glyphs in UTF-8, otherwise the closest ASCII
    // Whether the keys are read from this terminal. When they are not (standard input is
    // redirected) the signal keys keep sending their signals.
    bool keyboardRead = true;
    terminal::TerminalKind kind = terminal::TerminalKind::other;  // from its name
    terminal::DescribedKeys describedKeys;  // from the terminal's terminfo entry
    terminal::CursorShapeControl cursorShapes = terminal::CursorShapeControl::none;
};

// The screen is written on output, keys are read and modes set on input: both the same
// terminal, maybe the same descriptor. owned, when not -1, is closed at the end.
struct TerminalFiles {
    int output;
    int input;
    int owned = -1;
};

class Terminal final : public terminal::TerminalDevice {
  public:
    // Enters raw mode, the signal handlers being installed already (terminal_signals.h), and
    // takes the keypad where the terminal needs it (the screen output's take sequence). One
    // terminal at a time. From this first change of the modes on, Ctrl-C and the other signal keys
    // are keys while the keyboard is read, so that keys typed during the start-up reach the run as
    // typed.
    Terminal(TerminalFiles files, TerminalOptions options);
    ~Terminal() override { restore(); }
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    terminal::ScreenOutput& screen() override { return *screen_; }
    // The keyboard writes out the pending output before it waits.
    terminal::Keyboard& keyboard() override { return *keyboard_; }
    // Asks the terminal the first time, waiting at most about 200 ms, and keeps the keys typed
    // meanwhile; later calls give where the cursor was last placed.
    CursorPosition cursorPosition() override;

    bool signalsFromKeysAtStart() const { return modes_.signalsFromKeysAtStart(); }
    // While the keyboard is not read, the signal keys send their signals all the same: Ctrl-C
    // typed there reaches the run as the break, not nowhere.
    void setSignalsFromKeys(bool on) { modes_.setRaw(on || !keyboardRead_); }

    // Another buffer the signal path writes out before it gives the terminal back.
    void setCompanion(terminal::OutputBuffer* companion) { companion_.store(companion); }
    // Places the cursor where it was asked for and writes out the pending output.
    void flush();
    // Gives the terminal back: full screen as scroll region, cursor visible in the default
    // shape, the modes found at start. Done once, with the ending signals held meanwhile.
    void restore();

    // The signal path, async-signal-safe: give back the terminal at the end or before a
    // stop, and take it again after a continue.
    static void restoreFromSignal();
    static void resumeFromSignal();

  private:
    DescriptorSink output_;
    terminal::OutputBuffer buffer_;
    int input_;
    int owned_;
    const bool keyboardRead_;
    TerminalModes modes_;
    std::unique_ptr<terminal::ScreenOutput> screen_;
    std::optional<TerminalKeyboard> keyboard_;
    // Read by the signal path.
    std::atomic<terminal::OutputBuffer*> companion_{nullptr};
    static_assert(std::atomic<terminal::OutputBuffer*>::is_always_lock_free);
    volatile std::sig_atomic_t restored_ = 0;  // marked once all is given back
    bool queried_ = false;
};

}  // namespace platform::posix

#pragma once
// The screen and keyboard of a terminal: raw mode for the whole run, PC character cells drawn
// with a few control sequences, and the terminal given back as it was found on every way out.
// The sequences, and the fallback for terminals that cannot take them, are listed at the top
// of terminal.cpp.

#include <termios.h>

#include <csignal>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "platform/posix/output_buffer.h"
#include "platform/posix/terminal_keyboard.h"
#include "platform/posix/terminfo_keys.h"

namespace platform::posix {

struct TerminalOptions {
    bool teletype = false;        // no control sequences at all (TERM unset or "dumb")
    bool utf8 = true;             // glyphs in UTF-8, otherwise the closest ASCII
    DescribedKeys describedKeys;  // from the terminal's terminfo entry
};

// The screen is written on output, keys are read and modes set on input: both the same
// terminal, maybe the same descriptor. owned, when not -1, is closed at the end.
struct TerminalFiles {
    int output;
    int input;
    int owned = -1;
};

class Terminal {
  public:
    // Enters raw mode and installs the signal handlers. One terminal at a time.
    Terminal(TerminalFiles files, TerminalOptions options);
    ~Terminal() { restore(); }
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    int outputFd() const { return buffer_.fd(); }
    ScreenSize size() const { return size_; }
    // Asks the terminal the first time, waiting at most about 200 ms, and keeps the keys typed
    // meanwhile; later calls give where the cursor was last placed.
    CursorPosition queryCursorPosition();
    // The shape reported for the cursor found at start: shown as the terminal's default.
    static constexpr CursorShape startShape{6, 7};

    void placeCursor(CursorPosition position);
    void setCursorShape(CursorShape shape);
    void storeCell(CursorPosition position, std::uint8_t code);
    void scrollUp(RowRange rows);
    void clearRows(RowRange rows);
    void beep() { buffer_.append("\a"); }
    // Bytes of standard output or of direct console output, shown as a teletype would.
    void writeTeletype(std::string_view bytes);

    // The keyboard writes out the pending output before it waits.
    TerminalKeyboard& keyboard() { return *keyboard_; }

    bool signalsFromKeysAtStart() const { return (original_.c_lflag & ISIG) != 0; }
    void setSignalsFromKeys(bool on);

    // Another buffer the signal path writes out before it gives the terminal back.
    void setCompanion(OutputBuffer* companion) { companion_ = companion; }
    // Places the cursor where it was asked for and writes out the pending output.
    void flush();
    // Gives the terminal back: full screen as scroll region, cursor visible in the default
    // shape, the modes found at start. Done once.
    void restore();

    // The signal path, async-signal-safe: give back the terminal at the end or before a
    // stop, and take it again after a continue.
    static void restoreFromSignal();
    static void resumeFromSignal();

  private:
    struct Position {
        volatile std::sig_atomic_t row = 0;  // 0: not known
        volatile std::sig_atomic_t column = 0;
        void set(CursorPosition position) {
            row = position.row;
            column = position.column;
        }
        bool is(CursorPosition position) const {
            return row == position.row && column == position.column;
        }
    };
    void moveTo(CursorPosition position);
    void moveTeletype(CursorPosition position);
    void appendGlyph(std::uint8_t code);
    void advanceAfterGlyph();
    void lineFeedMoves();
    std::uint8_t& shadow(CursorPosition position);
    std::size_t restoreSequence(char* out) const;
    void setMode(bool signalsFromKeys);

    OutputBuffer buffer_;
    int input_;
    int owned_;
    TerminalOptions options_;
    ScreenSize size_;
    termios original_{};
    termios run_{};
    bool restored_ = false;
    bool queried_ = false;
    Position at_;      // where the terminal's cursor stands
    Position wanted_;  // where the cursor is to be shown
    volatile std::sig_atomic_t regionTop_ = 0, regionBottom_ = 0;  // 0: the full screen
    volatile std::sig_atomic_t hidden_ = 0, shapeTouched_ = 0;
    CursorShape shownShape_ = startShape;
    std::vector<std::uint8_t> shadow_;  // the codes on the screen, for the teletype's moves
    std::optional<TerminalKeyboard> keyboard_;
    OutputBuffer* companion_ = nullptr;
};

}  // namespace platform::posix

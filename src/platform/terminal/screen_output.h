#pragma once
// The PC screen drawn on a terminal: cells, scrolled and cleared rows, the cursor and its
// shape. There are two ways to draw it, chosen once at the start: with control sequences
// (vt_screen_output.h), or without any, for a terminal that takes none (plain_screen_output.h).

#include <csignal>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/platform.h"
#include "platform/terminal/output_buffer.h"
#include "platform/terminal/screen_copy.h"

namespace platform::terminal {

class ScreenOutput {
  public:
    // The shape reported for the cursor found at start: shown as the terminal's default.
    static constexpr CursorShape startShape{6, 7};
    // Room for the longest sequence of the signal path.
    static constexpr std::size_t sequenceRoom = 64;

    ScreenOutput(OutputBuffer& buffer, ScreenSize size, bool utf8)
        : buffer_(buffer), size_(size), copy_(size), utf8_(utf8) {}
    virtual ~ScreenOutput() = default;
    ScreenOutput(const ScreenOutput&) = delete;
    ScreenOutput& operator=(const ScreenOutput&) = delete;

    ScreenSize size() const { return size_; }
    // Whether the cells are shown in UTF-8, else as the closest ASCII.
    bool utf8() const { return utf8_; }

    // Whether the terminal can be asked where its cursor stands.
    virtual bool takesPositionQuery() const = 0;
    // The terminal's cursor stands there, as found at the start.
    void cursorFoundAt(CursorPosition position) { at_.set(position); }
    void placeCursor(CursorPosition position) { wanted_.set(position); }
    // Where the cursor was last placed, if it was.
    std::optional<CursorPosition> placed() const;
    // Moves the terminal's cursor to where it was last placed, the rows the run has written
    // drawn again first when the screen was taken again after a continue.
    void showPlacedCursor();

    void storeCell(CursorPosition position, std::uint8_t code);
    void scrollUp(RowRange rows);
    void clearRows(RowRange rows);
    virtual void setCursorShape(CursorShape shape) = 0;
    void beep() { buffer_.append("\a"); }

    // The signal path, async-signal-safe. The sequences that give the screen back (cutShort:
    // a signal may have cut a sequence short); after a continue the cursor's place is not
    // known and others may have written on the screen, and the sequences that take the screen:
    // at the start, and again after a continue.
    virtual std::size_t restoreSequence(char* out, bool cutShort) const = 0;
    // Only marks: the repaint is done at the next showPlacedCursor, out of the handler.
    void takenAgain() {
        at_.row = 0;
        repaintPending_ = 1;
    }
    virtual std::size_t takeSequence(char* out) const = 0;

  protected:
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

    virtual void moveTo(CursorPosition position) = 0;
    // Writes the glyph where the terminal's cursor stands and follows the cursor past it.
    virtual void putGlyph(std::uint8_t code) = 0;
    // The rows move up by one; rows.top < rows.bottom.
    virtual void scrollRows(RowRange rows) = 0;
    virtual void eraseRows(RowRange rows) = 0;
    // Draws the rows the run has written, from the copy, where the terminal has placement.
    virtual void repaint() = 0;
    void appendGlyph(std::uint8_t code);

    OutputBuffer& buffer_;
    const ScreenSize size_;
    Position at_;  // where the terminal's cursor stands
    ScreenCopy copy_;

  private:
    const bool utf8_;
    Position wanted_;  // where the cursor is to be shown
    volatile std::sig_atomic_t repaintPending_ = 0;
};

}  // namespace platform::terminal

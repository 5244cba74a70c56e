#pragma once
// The screen drawn with a few control sequences (listed at the top of posix/terminal.cpp): the
// cursor placed directly, the text window scrolled as the terminal's scroll region, rows erased,
// the cursor hidden and shaped, and the keypad in transmit mode where the terminal needs it.
// After a continue the rows the run has written are drawn again where it keeps them, since
// others may have written on the terminal and scrolled it meanwhile.

#include <string_view>

#include "platform/terminal/cursor_shape_control.h"
#include "platform/terminal/screen_output.h"

namespace platform::terminal {

class VtScreenOutput final : public ScreenOutput {
  public:
    VtScreenOutput(OutputBuffer& buffer, ScreenSize size, bool utf8,
                   CursorShapeControl shapeControl, bool keypadTransmit)
        : ScreenOutput(buffer, size, utf8),
          shapeControl_(shapeControl),
          keypadTransmit_(keypadTransmit) {}

    bool takesPositionQuery() const override { return true; }
    void setCursorShape(CursorShape shape) override;
    std::size_t restoreSequence(char* out, bool cutShort) const override;
    std::size_t takeSequence(char* out) const override;

  private:
    void moveTo(CursorPosition position) override;
    void putGlyph(std::uint8_t code) override;
    void scrollRows(RowRange rows) override;
    void eraseRows(RowRange rows) override;
    void repaint() override;
    void eraseRow(int row);
    // The sequence that shows a visible shape.
    std::string_view shapeSequence(CursorShape shape) const;
    // A shape as one word, start and end line, for the signal path.
    static constexpr std::sig_atomic_t packed(CursorShape shape) {
        return shape.start << 8 | shape.end;
    }
    static constexpr CursorShape unpacked(std::sig_atomic_t word) {
        return {static_cast<std::uint8_t>(word >> 8), static_cast<std::uint8_t>(word & 0xFF)};
    }

    volatile std::sig_atomic_t regionTop_ = 0, regionBottom_ = 0;  // 0: the full screen
    volatile std::sig_atomic_t hidden_ = 0, shapeTouched_ = 0;
    const CursorShapeControl shapeControl_;
    const bool keypadTransmit_;
    volatile std::sig_atomic_t shownShape_ = packed(startShape);  // the visible shape last shown
};

}  // namespace platform::terminal

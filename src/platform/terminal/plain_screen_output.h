#pragma once
// The screen on a plain terminal, one that takes no control sequences (TERM unset or "dumb"),
// drawn as lines of text: a move to a later row is CR LF, a move back on the row is BS (or
// CR), a move forward rewrites the cells passed over, kept in a copy of the screen; a move to
// an earlier row starts a new line. Cursor shapes and the scroll region are left out; clearing
// the window starts a new line. Without positions, nothing is drawn again after a continue:
// the lines go on where the terminal stands.

#include "platform/terminal/screen_output.h"

namespace platform::terminal {

class PlainScreenOutput final : public ScreenOutput {
  public:
    PlainScreenOutput(OutputBuffer& buffer, ScreenSize size, bool utf8)
        : ScreenOutput(buffer, size, utf8) {}

    bool takesPositionQuery() const override { return false; }
    void setCursorShape(CursorShape) override {}
    std::size_t restoreSequence(char*, bool) const override { return 0; }
    std::size_t takeSequence(char*) const override { return 0; }

  private:
    void moveTo(CursorPosition position) override;
    void putGlyph(std::uint8_t code) override;
    void scrollRows(RowRange rows) override;
    void eraseRows(RowRange rows) override;
    void repaint() override {}
};

}  // namespace platform::terminal

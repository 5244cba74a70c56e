#pragma once
// The screen drawn with a few control sequences (listed in terminal.cpp): the cursor placed
// directly, the text window scrolled as the terminal's scroll region, rows erased, the cursor
// hidden and shaped.

#include "platform/posix/screen_output.h"

namespace platform::posix {

class VtScreenOutput final : public ScreenOutput {
  public:
    using ScreenOutput::ScreenOutput;

    bool takesPositionQuery() const override { return true; }
    void clearRows(RowRange rows) override;
    void setCursorShape(CursorShape shape) override;
    std::size_t restoreSequence(char* out, bool cutShort) const override;
    std::size_t resumeSequence(char* out) const override;

  private:
    void moveTo(CursorPosition position) override;
    void putGlyph(std::uint8_t code) override;
    void scrollRows(RowRange rows) override;
    void lineFeedMoves() override;

    volatile std::sig_atomic_t regionTop_ = 0, regionBottom_ = 0;  // 0: the full screen
    volatile std::sig_atomic_t hidden_ = 0, shapeTouched_ = 0;
    CursorShape shownShape_ = startShape;
};

}  // namespace platform::posix

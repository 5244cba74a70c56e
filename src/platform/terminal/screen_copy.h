#pragma once
// The cells the run has written on the screen, kept so that they can be drawn again: the glyph
// code of each, and 0 where the run has not written, whose text is the terminal's as found.
// Scrolled and cleared rows are blank and count as written. Allocated once, at the screen's
// size.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/platform.h"

namespace platform::terminal {

class ScreenCopy {
  public:
    static constexpr std::uint8_t unwritten = 0;

    explicit ScreenCopy(ScreenSize size);

    // The code there; unwritten outside the screen.
    std::uint8_t cell(CursorPosition position) const;
    // A cell outside the screen is not kept.
    void store(CursorPosition position, std::uint8_t code);
    // The rows move up by one; the new bottom row is blank.
    void scroll(RowRange rows);
    void clear(RowRange rows);
    // Whether the run has written a cell of the row.
    bool written(int row) const;

  private:
    bool inside(CursorPosition position) const;
    // The index of the row's first cell.
    std::ptrdiff_t rowStart(int row) const;

    const ScreenSize size_;
    std::vector<std::uint8_t> cells_;
};

}  // namespace platform::terminal

/*
 * Holds the screen's glyph codes row after row in one array, while positions count from 1. Single
 * cells are checked against the screen's bounds; scroll, clear and written take their rows as
 * given, so the caller must keep them within the screen.
 */
#include "platform/terminal/screen_copy.h"

#include <algorithm>

namespace platform::terminal {

namespace {

constexpr std::uint8_t blank = ' ';

}  // namespace

ScreenCopy::ScreenCopy(ScreenSize size)
    : size_(size), cells_(static_cast<std::size_t>(size.columns * size.rows), unwritten) {}

bool ScreenCopy::inside(CursorPosition position) const {
    return position.row >= 1 && position.row <= size_.rows && position.column >= 1 &&
           position.column <= size_.columns;
}

// On 80 columns row 3 starts at index 160. One row past the last gives the array's end, which
// scroll and clear use as their limit.
std::ptrdiff_t ScreenCopy::rowStart(int row) const {
    return static_cast<std::ptrdiff_t>(row - 1) * size_.columns;
}

std::uint8_t ScreenCopy::cell(CursorPosition position) const {
    if (!inside(position)) return unwritten;
    return cells_[static_cast<std::size_t>(rowStart(position.row) + position.column - 1)];
}

void ScreenCopy::store(CursorPosition position, std::uint8_t code) {
    if (inside(position)) {
        cells_[static_cast<std::size_t>(rowStart(position.row) + position.column - 1)] = code;
    }
}

// The forward copy may overlap because it moves cells towards the start. It returns the start of
// the bottom row, which is then blanked: for rows 2 to 4, rows 3 and 4 move to 2 and 3, and 4
// becomes blank.
void ScreenCopy::scroll(RowRange rows) {
    const auto row = [this](int number) { return cells_.begin() + rowStart(number); };
    const auto end = row(rows.bottom + 1);
    std::fill(std::copy(row(rows.top + 1), end, row(rows.top)), end, blank);
}

void ScreenCopy::clear(RowRange rows) {
    std::fill(cells_.begin() + rowStart(rows.top), cells_.begin() + rowStart(rows.bottom + 1),
              blank);
}

bool ScreenCopy::written(int row) const {
    const auto start = cells_.begin() + rowStart(row);
    return std::any_of(start, start + size_.columns,
                       [](std::uint8_t code) { return code != unwritten; });
}

}  // namespace platform::terminal

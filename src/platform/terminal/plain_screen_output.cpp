#include "platform/terminal/plain_screen_output.h"

#include <algorithm>

namespace platform::terminal {

PlainScreenOutput::PlainScreenOutput(OutputBuffer& buffer, ScreenSize size, bool utf8)
    : ScreenOutput(buffer, size, utf8),
      shadow_(static_cast<std::size_t>(size.columns * size.rows), ' ') {}

std::vector<std::uint8_t>::iterator PlainScreenOutput::rowStart(int row) {
    return shadow_.begin() + (row - 1) * size_.columns;
}

std::uint8_t& PlainScreenOutput::shadow(CursorPosition position) {
    return rowStart(position.row)[position.column - 1];
}

void PlainScreenOutput::moveTo(CursorPosition position) {
    if (at_.is(position)) return;
    if (at_.row != position.row) {
        int lines = at_.row != 0 && position.row > at_.row ? position.row - at_.row : 1;
        for (int i = 0; i < lines; ++i) buffer_.append("\r\n");
        at_.row = position.row;
        at_.column = 1;
    }
    if (position.column < at_.column) {
        if (position.column == 1) {
            buffer_.append("\r");
        } else {
            for (int i = position.column; i < at_.column; ++i) buffer_.append("\b");
        }
    }
    for (int column = at_.column; column < position.column; ++column) {
        appendGlyph(shadow({position.row, std::min(column, size_.columns)}));
    }
    at_.column = position.column;
}

// A plain terminal has no placement: past the last column the cursor goes on counting.
void PlainScreenOutput::putGlyph(std::uint8_t code) {
    if (at_.row != 0 && at_.column <= size_.columns) shadow({at_.row, at_.column}) = code;
    appendGlyph(code);
    if (at_.row != 0) at_.column = at_.column + 1;
}

// A plain terminal scrolls by itself when the next row is reached.
void PlainScreenOutput::scrollRows(RowRange rows) {
    const auto end = rowStart(rows.bottom + 1);
    std::fill(std::copy(rowStart(rows.top + 1), end, rowStart(rows.top)), end, ' ');
    if (at_.row != 0) at_.row = at_.row - 1;
}

void PlainScreenOutput::clearRows(RowRange rows) {
    std::fill(rowStart(rows.top), rowStart(rows.bottom + 1), ' ');
    at_.row = 0;
}

}  // namespace platform::terminal

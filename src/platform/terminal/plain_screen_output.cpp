#include "platform/terminal/plain_screen_output.h"

#include <algorithm>

namespace platform::terminal {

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
    // A cell the run has not written is blank on a plain terminal's new line.
    for (int column = at_.column; column < position.column; ++column) {
        const std::uint8_t code = copy_.cell({position.row, std::min(column, size_.columns)});
        appendGlyph(code == ScreenCopy::unwritten ? ' ' : code);
    }
    at_.column = position.column;
}

// A plain terminal has no placement: past the last column the cursor goes on counting.
void PlainScreenOutput::putGlyph(std::uint8_t code) {
    appendGlyph(code);
    if (at_.row != 0) at_.column = at_.column + 1;
}

// A plain terminal scrolls by itself when the next row is reached.
void PlainScreenOutput::scrollRows(RowRange) {
    if (at_.row != 0) at_.row = at_.row - 1;
}

void PlainScreenOutput::eraseRows(RowRange) {
    at_.row = 0;
}

}  // namespace platform::terminal

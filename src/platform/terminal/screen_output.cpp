#include "platform/terminal/screen_output.h"

#include "platform/code_page_437.h"

namespace platform::terminal {

std::optional<CursorPosition> ScreenOutput::placed() const {
    if (wanted_.row == 0) return std::nullopt;
    return CursorPosition{wanted_.row, wanted_.column};
}

// A continue that comes during the repaint marks it pending again: it is done anew.
void ScreenOutput::showPlacedCursor() {
    if (repaintPending_ != 0) {
        repaintPending_ = 0;
        repaint();
    }
    if (wanted_.row != 0) moveTo({wanted_.row, wanted_.column});
}

void ScreenOutput::storeCell(CursorPosition position, std::uint8_t code) {
    copy_.store(position, code);
    moveTo(position);
    putGlyph(code);
}

// A window of one row has nothing to move up: it is cleared.
void ScreenOutput::scrollUp(RowRange rows) {
    if (rows.top >= rows.bottom) {
        clearRows(rows);
    } else {
        copy_.scroll(rows);
        scrollRows(rows);
    }
}

void ScreenOutput::clearRows(RowRange rows) {
    copy_.clear(rows);
    eraseRows(rows);
}

void ScreenOutput::appendGlyph(std::uint8_t code) {
    char bytes[3];
    if (utf8_) {
        buffer_.append(utf8Glyph(code, bytes));
    } else {
        bytes[0] = asciiGlyph(code);
        buffer_.append({bytes, 1});
    }
}

}  // namespace platform::terminal

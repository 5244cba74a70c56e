#include "platform/terminal/screen_output.h"

#include "platform/code_page_437.h"

namespace platform::terminal {

std::optional<CursorPosition> ScreenOutput::placed() const {
    if (wanted_.row == 0) return std::nullopt;
    return CursorPosition{wanted_.row, wanted_.column};
}

void ScreenOutput::showPlacedCursor() {
    if (wanted_.row != 0) moveTo({wanted_.row, wanted_.column});
}

void ScreenOutput::storeCell(CursorPosition position, std::uint8_t code) {
    moveTo(position);
    putGlyph(code);
}

// A window of one row has nothing to move up: it is cleared.
void ScreenOutput::scrollUp(RowRange rows) {
    if (rows.top >= rows.bottom) {
        clearRows(rows);
    } else {
        scrollRows(rows);
    }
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

#include "platform/terminal/vt_screen_output.h"

#include <string_view>

namespace platform::terminal {

namespace {

constexpr char escape = 0x1B;
constexpr char cancel = 0x18;  // ends a sequence that a signal cut short

// Decimal digits of a small positive number. Async-signal-safe.
std::size_t appendNumber(char* out, int value) {
    char digits[12];
    std::size_t count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0 && count < sizeof digits);
    for (std::size_t i = 0; i < count; ++i) out[i] = digits[count - 1 - i];
    return count;
}

// CSI first ; second final. Async-signal-safe.
std::size_t appendSequence(char* out, int first, int second, char final) {
    std::size_t length = 0;
    out[length++] = escape;
    out[length++] = '[';
    length += appendNumber(out + length, first);
    out[length++] = ';';
    length += appendNumber(out + length, second);
    out[length++] = final;
    return length;
}

std::size_t appendText(char* out, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) out[i] = text[i];
    return text.size();
}

}  // namespace

void VtScreenOutput::moveTo(CursorPosition position) {
    if (at_.is(position)) return;
    char sequence[32];
    buffer_.append({sequence, appendSequence(sequence, position.row, position.column, 'H')});
    at_.set(position);
}

// Terminals differ in how they hold a cursor after the last column: the next move places it
// anew.
void VtScreenOutput::putGlyph(std::uint8_t code) {
    appendGlyph(code);
    if (at_.row == 0) return;
    if (at_.column < size_.columns) {
        at_.column = at_.column + 1;
    } else {
        at_.row = 0;
    }
}

void VtScreenOutput::scrollRows(RowRange rows) {
    if (regionTop_ != rows.top || regionBottom_ != rows.bottom) {
        char sequence[32];
        buffer_.append({sequence, appendSequence(sequence, rows.top, rows.bottom, 'r')});
        regionTop_ = rows.top;
        regionBottom_ = rows.bottom;
        at_.set({1, 1});  // setting the region homes the cursor
    }
    if (at_.row != rows.bottom) moveTo({rows.bottom, 1});
    buffer_.append("\n");
}

void VtScreenOutput::eraseRow(int row) {
    moveTo({row, 1});
    buffer_.append("\x1b[2K");
}

void VtScreenOutput::eraseRows(RowRange rows) {
    for (int row = rows.top; row <= rows.bottom; ++row) eraseRow(row);
}

// Each row erased, then its cells written but the blank ones, which the erase has drawn; the
// rows the run has not written are the others' and stay as they are.
void VtScreenOutput::repaint() {
    for (int row = 1; row <= size_.rows; ++row) {
        if (!copy_.written(row)) continue;
        eraseRow(row);
        for (int column = 1; column <= size_.columns; ++column) {
            const std::uint8_t code = copy_.cell({row, column});
            if (code == ScreenCopy::unwritten || code == ' ') continue;
            moveTo({row, column});
            putGlyph(code);
        }
    }
}

std::string_view VtScreenOutput::shapeSequence(CursorShape shape) const {
    return shape == startShape ? defaultCursorShapeSequence(shapeControl_)
                               : cursorShapeSequence(shapeControl_, shape.end - shape.start + 1);
}

void VtScreenOutput::setCursorShape(CursorShape shape) {
    if (shape.hidden()) {
        if (hidden_ == 0) buffer_.append("\x1b[?25l");
        hidden_ = 1;
        shapeTouched_ = 1;
        return;
    }
    if (packed(shape) != shownShape_) {
        buffer_.append(shapeSequence(shape));
        shownShape_ = packed(shape);
        shapeTouched_ = 1;
    }
    if (hidden_ != 0) buffer_.append("\x1b[?25h");
    hidden_ = 0;
}

// The full screen as scroll region, the cursor visible in the default shape, the keypad in its
// normal mode; the cursor goes back to where it was shown, since resetting the region homes it.
std::size_t VtScreenOutput::restoreSequence(char* out, bool cutShort) const {
    std::size_t length = 0;
    if (cutShort) out[length++] = cancel;
    if (regionTop_ != 0) {
        length += appendText(out + length, "\x1b[r");
        if (const auto cursor = placed()) {
            length += appendSequence(out + length, cursor->row, cursor->column, 'H');
        }
    }
    if (shapeTouched_ != 0) {
        length += appendText(out + length, defaultCursorShapeSequence(shapeControl_));
        length += appendText(out + length, "\x1b[?25h");
    }
    if (keypadTransmit_) length += appendText(out + length, "\x1b[?1l\x1b>");
    return length;
}

// At the start, and after a stop, when the terminal may have been used by others and the
// give-back showed the default shape: the scroll region, the shape, the hidden cursor and the
// keypad's transmit mode come back.
std::size_t VtScreenOutput::takeSequence(char* out) const {
    std::size_t length = 0;
    if (regionTop_ != 0) length += appendSequence(out, regionTop_, regionBottom_, 'r');
    const CursorShape shown = unpacked(shownShape_);
    if (shown != startShape) length += appendText(out + length, shapeSequence(shown));
    if (hidden_ != 0) length += appendText(out + length, "\x1b[?25l");
    if (keypadTransmit_) length += appendText(out + length, "\x1b[?1h\x1b=");
    return length;
}

}  // namespace platform::terminal

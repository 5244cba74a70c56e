// How the line entry changes its text and shows it. The screen position of the entry is not
// stored: the screen cursor is kept in step with the entry cursor, one column at a time, so
// that an entry simply continues from wherever the prompt left the cursor.
#include <algorithm>
#include <cstring>

#include "console/input/function_key_line.h"
#include "console/input/line_entry.h"

namespace console {

// A batch that would make the text longer than the limit is refused whole, with one beep.
void LineEntry::applyBatch() {
    const int count = batchLength_;
    if (count == 0) return;
    batchLength_ = 0;
    const int newLength = insert_ ? line_.length + count : std::max(line_.length, cursor_ + count);
    if (newLength > LineBuffer::capacity) {
        beep();
        return;
    }
    record(cursor_);
    if (insert_) {
        std::memmove(line_.text + cursor_ + count, line_.text + cursor_,
                     static_cast<std::size_t>(line_.length - cursor_));
    }
    std::memcpy(line_.text + cursor_, batch_, static_cast<std::size_t>(count));
    cursor_ += count;
    line_.length = newLength;
    line_.text[newLength] = 0;
    redraw();
}

void LineEntry::record(int first) {
    change_ = {first, cursor_, line_.length};
}

// Afterwards the screen shows the text and the output position stands at the entry cursor.
void LineEntry::redraw() {
    stepBack(change_.oldCursor - change_.first);
    writeText(change_.first, line_.length);
    const int lost = change_.oldLength - line_.length;
    if (lost > 0) {
        for (int i = 0; i < lost; ++i) console_.putGlyph(' ');
        stepBack(lost);
    }
    if (cursor_ == line_.length) {
        applyDeferredWrap();
    } else {
        stepBack(line_.length - cursor_);
    }
}

// Stored control characters are shown as their glyphs, never performed.
void LineEntry::writeText(int from, int to) {
    for (int index = from; index < to; ++index) {
        console_.putGlyph(static_cast<std::uint8_t>(line_.text[index]));
    }
}

// From column 1 a step back goes to the last column of the row above. It writes nothing; a
// position past the right edge (the deferred wrap) steps back onto the last column.
void LineEntry::stepBack(int columns) {
    if (columns <= 0 || !console_.writesToScreen()) return;
    const ConsoleState& state = console_.state();
    const int width = state.width;
    const int windowStart = (state.windowTop - 1) * width;
    const int position = (state.cursorRow - 1) * width + state.cursorColumn - 1 - columns;
    const int target = std::max(position, windowStart);
    console_.placeCursor(target / width + 1, target % width + 1);
}

// A cursor past the right edge is shown at column 1 of the next row, where the next character
// of the text will go.
void LineEntry::applyDeferredWrap() {
    if (!console_.writesToScreen() || console_.state().cursorColumn <= console_.width()) return;
    console_.putGlyph(cursor_ < line_.length ? static_cast<std::uint8_t>(line_.text[cursor_])
                                             : ' ');
    stepBack(1);
}

// The bottom row, below the text window. The cells past the last field keep what they hold;
// the whole row is blanked when the line goes.
void LineEntry::toggleFunctionKeyLine() {
    functionKeyLine_ = !functionKeyLine_;
    if (!functionKeyLine_) {
        console_.clearBottomRow();
        return;
    }
    console_.writeBottomRow(functionKeyLine(console_.width()));
}

}  // namespace console

// The editing actions of the line entry. Word characters are the digits and the letters A to Z
// and a to z; the word moves are made of single cursor moves.
#include <algorithm>
#include <cstring>

#include "console/input/line_entry.h"

namespace console {

namespace {

bool isWordCharacter(char character) {
    return (character >= '0' && character <= '9') || (character >= 'A' && character <= 'Z') ||
           (character >= 'a' && character <= 'z');
}

}  // namespace

void LineEntry::wordLeft() {
    int target = cursor_;
    while (target > 0 && !isWordCharacter(line_.text[target - 1])) --target;
    while (target > 0 && isWordCharacter(line_.text[target - 1])) --target;
    while (cursor_ > target) cursorLeft();
}

void LineEntry::wordRight() {
    int target = cursor_;
    while (target < line_.length && isWordCharacter(line_.text[target])) ++target;
    while (target < line_.length && !isWordCharacter(line_.text[target])) ++target;
    while (cursor_ < target) cursorRight();
}

void LineEntry::eraseToEnd() {
    record(cursor_);
    line_.length = cursor_;
    line_.text[line_.length] = 0;
    redraw();
}

void LineEntry::cursorToStart() {
    record(cursor_);
    cursor_ = 0;
    redraw();
}

void LineEntry::cursorToEnd() {
    record(cursor_);
    cursor_ = line_.length;
    redraw();
}

void LineEntry::eraseAll() {
    record(0);
    cursor_ = 0;
    line_.length = 0;
    line_.text[0] = 0;
    redraw();
}

// At the end of the text Right extends it by a blank, subject to the length limit.
void LineEntry::cursorRight() {
    if (cursor_ == line_.length) {
        addToBatch(' ');
        return;
    }
    console_.putGlyph(static_cast<std::uint8_t>(line_.text[cursor_]));
    ++cursor_;
    applyDeferredWrap();
}

void LineEntry::cursorLeft() {
    if (cursor_ == 0) return;
    stepBack(1);
    --cursor_;
}

// At index 0 the character under the cursor goes instead.
void LineEntry::deleteBackwards() {
    if (line_.length == 0) return;
    const int index = std::max(cursor_ - 1, 0);
    record(index);
    removeAt(index);
    cursor_ = index;
    redraw();
}

void LineEntry::deleteAtCursor() {
    if (cursor_ == line_.length) return;
    record(cursor_);
    removeAt(cursor_);
    redraw();
}

// The text reaches the next multiple of 8 counted from its start, not from the screen column.
void LineEntry::tab() {
    const int blanks = 8 - cursor_ % 8;
    std::memset(batch_, ' ', static_cast<std::size_t>(blanks));
    batchLength_ = blanks;
    applyBatch();
}

void LineEntry::removeAt(int index) {
    std::memmove(line_.text + index, line_.text + index + 1,
                 static_cast<std::size_t>(line_.length - index));
    --line_.length;
}

}  // namespace console

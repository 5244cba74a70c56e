/*
 * Writes characters to the screen as a teletype would, advancing the cursor, wrapping at the right
 * edge and scrolling at the bottom. Both entry points share one loop and differ only in whether
 * control codes act or are drawn as glyphs.
 */
#include "platform/teletype.h"

#include <algorithm>

namespace platform {

namespace {

constexpr std::uint8_t teletypeAttribute = 0x07;

// Keeps the column, so a line feed alone does not return to column 1. On the bottom row the screen
// moves up instead of the cursor moving down.
CursorPosition nextRow(Platform& screen, CursorPosition cursor) {
    const ScreenSize size = screen.screenSize();
    if (cursor.row < size.rows) {
        ++cursor.row;
    } else {
        screen.scrollUp({1, size.rows}, teletypeAttribute);
    }
    return cursor;
}

CursorPosition writeGlyph(Platform& screen, CursorPosition cursor, std::uint8_t code) {
    const int columns = screen.screenSize().columns;
    screen.storeCell({cursor.row, std::min(cursor.column, columns)}, code, teletypeAttribute);
    // The wrap comes at once: after a glyph in column 80 of 80 the cursor is in column 1 of the
    // next row, which may already scroll.
    if (++cursor.column <= columns) return cursor;
    cursor.column = 1;
    return nextRow(screen, cursor);
}

CursorPosition writeCharacter(Platform& screen, CursorPosition cursor, std::uint8_t character) {
    switch (character) {
        case 0x07:
            screen.beep();
            return cursor;
        case 0x08:
            // Backspace only moves, erasing nothing, and stops at column 1.
            cursor.column = std::max(1, cursor.column - 1);
            return cursor;
        case 0x0D:
            cursor.column = 1;
            return cursor;
        case 0x0A:
            return nextRow(screen, cursor);
        default:
            return writeGlyph(screen, cursor, character);
    }
}

template <typename Write>
void writeAll(Platform& screen, std::string_view characters, Write write) {
    // The cursor is tracked here and set on the screen once, after the last character.
    CursorPosition cursor = screen.cursorPosition();
    for (char character : characters) {
        cursor = write(screen, cursor, static_cast<std::uint8_t>(character));
    }
    screen.setCursorPosition(cursor);
}

}  // namespace

void teletypeWrite(Platform& screen, std::string_view characters) {
    writeAll(screen, characters, writeCharacter);
}

void teletypeWriteGlyphs(Platform& screen, std::string_view codes) {
    writeAll(screen, codes, writeGlyph);
}

}  // namespace platform

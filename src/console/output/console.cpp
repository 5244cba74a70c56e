#include "console/output/console.h"

#include <algorithm>
#include <string>

namespace console {

namespace {

constexpr std::uint8_t bell = 0x07, tabCharacter = 0x09, lineFeed = 0x0A, windowHome = 0x0B,
                       clearWindow = 0x0C, carriageReturn = 0x0D, right = 0x1C, left = 0x1D,
                       up = 0x1E, down = 0x1F;

}  // namespace

Console::Console(platform::Platform& platform, const platform::RedirectionFlags& redirection)
    : platform_(platform), redirection_(redirection) {}

// A size or a cursor out of the platform's bounds is held to them, so that no count of the
// console overflows and every cell it writes is on the screen.
void Console::setUp() {
    const platform::ScreenSize size = platform_.screenSize();
    state_.width =
        std::clamp(size.columns, platform::smallestScreen.columns, platform::largestScreen.columns);
    state_.height =
        std::clamp(size.rows, platform::smallestScreen.rows, platform::largestScreen.rows);
    state_.windowTop = 1;
    state_.windowBottom = state_.height - 1;
    const platform::CursorPosition cursor = platform_.cursorPosition();
    state_.cursorRow = std::clamp(cursor.row, 1, state_.height);
    state_.cursorColumn = std::clamp(cursor.column, 1, state_.width);
    state_.savedShape = state_.shownShape = platform_.cursorShape();
    // The last row lies outside the text window: the first output scrolls the window and is
    // written on the row above.
    if (state_.cursorRow >= state_.height) {
        state_.cursorRow = state_.windowBottom;
        state_.scrollAtFirstOutput = true;
    }
    setUp_ = true;
}

void Console::put(std::uint8_t character) {
    if (routing_ == Routing::nowhere) return;
    if (writesToScreen()) {
        putOnScreen(character);
    } else {
        putRedirected(character);
    }
}

bool Console::writesToScreen() const {
    return routing_ == Routing::screen || (routing_ == Routing::normal && !redirection_.output);
}

void Console::putGlyph(std::uint8_t character) {
    if (routing_ == Routing::nowhere) return;
    if (!writesToScreen()) {
        writeRedirected(character, true);
        return;
    }
    startScreenOutput();
    writeGlyph(character);
    placePlatformCursor();
}

void Console::screenLineEnd() {
    putOnScreen(carriageReturn);
}

int Console::outputColumn() const {
    return (redirection_.output ? state_.redirectedColumn : state_.cursorColumn) - 1;
}

void Console::putRedirected(std::uint8_t character) {
    if (character == carriageReturn || character == lineFeed) {
        platform_.writeStandardOutput("\r\n");
        state_.redirectedColumn = 1;
        return;
    }
    if (character == 0) return;
    writeRedirected(character, character >= 0x20);
}

void Console::writeRedirected(std::uint8_t character, bool advances) {
    platform_.writeStandardOutput(std::string_view(reinterpret_cast<const char*>(&character), 1));
    // Saturates rather than wrapping, so that an overlong line never looks short to the fit rule.
    if (advances && state_.redirectedColumn < 255) ++state_.redirectedColumn;
}

void Console::putOnScreen(std::uint8_t character) {
    startScreenOutput();
    if (!screenFunction(character)) writeGlyph(character);
    placePlatformCursor();
}

// While output is written the cursor is not shown: it is hidden before the first cell is drawn
// or the window scrolled.
void Console::startScreenOutput() {
    hideCursor();
    if (!state_.screenPrepared) prepareScreen();
}

void Console::prepareScreen() {
    if (state_.scrollAtFirstOutput) {
        platform_.scrollUp({state_.windowTop, state_.windowBottom}, textAttribute);
    }
    state_.screenPrepared = true;
}

// Carries out the screen function of a control character; false for every other character.
bool Console::screenFunction(std::uint8_t character) {
    switch (character) {
        case carriageReturn:
        case lineFeed:
            nextRow();
            return true;
        case bell:
            platform_.beep();
            return true;
        case tabCharacter:
            tab();
            return true;
        case windowHome:
            state_.cursorRow = state_.windowTop;
            state_.cursorColumn = 1;
            return true;
        case clearWindow:
            platform_.clearRows({state_.windowTop, state_.windowBottom}, textAttribute);
            state_.cursorRow = state_.windowTop;
            state_.cursorColumn = 1;
            return true;
        case right:
            cursorRight();
            return true;
        case left:
            cursorLeft();
            return true;
        case up:
            if (state_.cursorRow > state_.windowTop) --state_.cursorRow;
            return true;
        case down:
            if (state_.cursorRow < state_.windowBottom) ++state_.cursorRow;
            return true;
        default:
            return false;
    }
}

// The move to the next row after the last column waits for the next character (the deferred
// wrap), so that a row filled exactly and then ended advances by one row, not two.
void Console::writeGlyph(std::uint8_t character) {
    if (state_.cursorColumn > state_.width) nextRow();
    platform_.storeCell({state_.cursorRow, state_.cursorColumn}, character, textAttribute);
    ++state_.cursorColumn;
}

void Console::tab() {
    do {
        writeGlyph(' ');
    } while ((state_.cursorColumn - 1) % 8 != 0);
}

void Console::nextRow() {
    state_.cursorColumn = 1;
    if (state_.cursorRow >= state_.height) state_.cursorRow = state_.windowBottom;
    if (state_.cursorRow == state_.windowBottom) {
        platform_.scrollUp({state_.windowTop, state_.windowBottom}, textAttribute);
    } else {
        ++state_.cursorRow;
    }
}

void Console::cursorRight() {
    if (state_.cursorColumn < state_.width) {
        ++state_.cursorColumn;
    } else if (state_.cursorRow < state_.windowBottom) {
        ++state_.cursorRow;
        state_.cursorColumn = 1;
    }
}

void Console::cursorLeft() {
    if (state_.cursorColumn > 1) {
        state_.cursorColumn = std::min(state_.cursorColumn - 1, state_.width);
    } else if (state_.cursorRow > state_.windowTop) {
        --state_.cursorRow;
        state_.cursorColumn = state_.width;
    }
}

// During the deferred wrap the cursor stands on the last column.
void Console::placePlatformCursor() {
    platform_.setCursorPosition({state_.cursorRow, std::min(state_.cursorColumn, state_.width)});
}

void Console::hideCursor() {
    if (state_.shownShape.hidden()) return;
    state_.shownShape = platform::hiddenCursor;
    platform_.setCursorShape(platform::hiddenCursor);
}

void Console::placeCursor(int row, int column) {
    state_.cursorRow = row;
    state_.cursorColumn = column;
    hideCursor();
    placePlatformCursor();
}

void Console::setCursorShape(platform::CursorShape shape) {
    placePlatformCursor();
    if (shape == state_.shownShape) return;
    state_.shownShape = shape;
    platform_.setCursorShape(shape);
}

void Console::restoreScreen() {
    if (bottomRowShown_) clearBottomRow();
    if (!state_.screenPrepared) return;
    state_.shownShape = state_.savedShape;
    placePlatformCursor();
    platform_.setCursorShape(state_.savedShape);
}

void Console::writeBottomRow(std::string_view text) {
    const auto length = std::min(text.size(), static_cast<std::size_t>(state_.width));
    for (std::size_t index = 0; index < length; ++index) {
        platform_.storeCell({state_.height, static_cast<int>(index) + 1},
                            static_cast<std::uint8_t>(text[index]), textAttribute);
    }
    bottomRowShown_ = length > 0;
}

void Console::clearBottomRow() {
    writeBottomRow(std::string(static_cast<std::size_t>(state_.width), ' '));
    bottomRowShown_ = false;
}

}  // namespace console

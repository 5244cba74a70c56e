#include "platform/windows/console_screen.h"

#include <algorithm>

#include "platform/code_page_437.h"
#include "platform/windows/console_control.h"

namespace platform::windows {

namespace {

// The console's cursor size, in percent of the cell, for a shape of the cell's 8 scan lines:
// as many eighths as the shape has lines, and no less than the console's small cursor.
DWORD cursorSize(CursorShape shape) {
    constexpr int smallCursor = 25, linesOfCell = 8;
    const int lines = std::clamp(shape.end - shape.start + 1, 1, linesOfCell);
    return static_cast<DWORD>(std::max(smallCursor, lines * 100 / linesOfCell));
}

CHAR_INFO cellOf(std::uint8_t character, std::uint8_t attribute) {
    CHAR_INFO cell{};
    cell.Char.UnicodeChar = static_cast<WCHAR>(glyphCodePoint(character));
    cell.Attributes = attribute;
    return cell;
}

SHORT shortOf(int value) {
    return static_cast<SHORT>(value);
}

}  // namespace

ScreenSize windowSize(const SMALL_RECT& window) {
    return {
        std::clamp(window.Right - window.Left + 1, smallestScreen.columns, largestScreen.columns),
        std::clamp(window.Bottom - window.Top + 1, smallestScreen.rows, largestScreen.rows)};
}

ConsoleScreen::ConsoleScreen(HANDLE output) : output_(output) {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    GetConsoleScreenBufferInfo(output_, &info);
    window_ = info.srWindow;
    bufferRows_ = info.dwSize.Y;
    size_ = windowSize(window_);
    cursor_ = {std::clamp(info.dwCursorPosition.Y - window_.Top + 1, 1, size_.rows),
               std::clamp(info.dwCursorPosition.X - window_.Left + 1, 1, size_.columns)};
    shownCursor_ = cursor_;
    GetConsoleCursorInfo(output_, &startCursor_);
    shownShape_ = startCursor_;
    // The beep is the bell written to the console, which sounds it only in processed output.
    GetConsoleMode(output_, &startMode_);
    if ((startMode_ & ENABLE_PROCESSED_OUTPUT) == 0) {
        SetConsoleMode(output_, startMode_ | ENABLE_PROCESSED_OUTPUT);
    }
}

// The start shape is the console's own; hidden, and the line editor's underline and half block
// are the console's small cursor and a cursor of half the cell.
CursorShape ConsoleScreen::shape() const {
    return startCursor_.bVisible ? CursorShape{6, 7} : hiddenCursor;
}

void ConsoleScreen::setShape(CursorShape shape) {
    const ConsoleCallGuard guard;
    if (restored_) return;
    CONSOLE_CURSOR_INFO wanted = startCursor_;
    if (shape.hidden()) {
        wanted = {shownShape_.dwSize, FALSE};
    } else if (shape != CursorShape{6, 7}) {
        wanted = {cursorSize(shape), TRUE};
    }
    if (wanted.dwSize == shownShape_.dwSize && wanted.bVisible == shownShape_.bVisible) return;
    flush();
    SetConsoleCursorInfo(output_, &wanted);
    shownShape_ = wanted;
}

COORD ConsoleScreen::bufferCell(CursorPosition cell) const {
    return {shortOf(window_.Left + cell.column - 1), shortOf(window_.Top + cell.row - 1)};
}

// Whole rows of the window, as a terminal scrolls and clears them, also where the window is
// wider than the screen's largest width.
SMALL_RECT ConsoleScreen::bufferRows(RowRange rows) const {
    return {window_.Left, shortOf(window_.Top + rows.top - 1), window_.Right,
            shortOf(window_.Top + rows.bottom - 1)};
}

void ConsoleScreen::storeCell(CursorPosition cell, std::uint8_t character, std::uint8_t attribute) {
    const ConsoleCallGuard guard;
    const bool continues = !run_.empty() && cell.row == runStart_.row &&
                           cell.column == runStart_.column + static_cast<int>(run_.size());
    if (!continues) {
        writeRun();
        runStart_ = cell;
    }
    run_.push_back(cellOf(character, attribute));
}

void ConsoleScreen::writeRun() {
    if (run_.empty() || restored_) {
        run_.clear();
        return;
    }
    const COORD start = bufferCell(runStart_);
    SMALL_RECT area{start.X, start.Y, shortOf(start.X + static_cast<int>(run_.size()) - 1),
                    start.Y};
    WriteConsoleOutputW(output_, run_.data(), {shortOf(static_cast<int>(run_.size())), 1}, {0, 0},
                        &area);
    run_.clear();
}

// Rows top + 1 .. bottom move up by one within the clip of the rows, which discards the top
// row and leaves every other row alone; the bottom row is filled with blanks. On a buffer taller
// than the window, a row that leaves the window's top goes into the rows above it instead.
void ConsoleScreen::scrollUp(RowRange rows, std::uint8_t attribute) {
    const ConsoleCallGuard guard;
    writeRun();
    if (rows.top >= rows.bottom) {
        clearRows(rows, attribute);
        return;
    }
    const CHAR_INFO blank = cellOf(' ', attribute);
    SMALL_RECT clip = bufferRows(rows);
    if (rows.top == 1 && bufferRows_ > window_.Bottom - window_.Top + 1) {
        if (moveWindowDown(rows, blank)) return;
        clip.Top = 0;  // at the buffer's end its oldest row gives way
    }
    SMALL_RECT moved = clip;
    moved.Top = shortOf(clip.Top + 1);
    ScrollConsoleScreenBufferW(output_, &moved, &clip, {clip.Left, clip.Top}, &blank);
}

// The window moves down the buffer by one row and the rows below the band follow it, so that
// the screen shows the band scrolled and every other row where it was; false when the window
// stands at the buffer's end.
bool ConsoleScreen::moveWindowDown(RowRange rows, const CHAR_INFO& blank) {
    SMALL_RECT window = window_;
    window.Top = shortOf(window.Top + 1);
    window.Bottom = shortOf(window.Bottom + 1);
    if (window.Bottom >= bufferRows_ || !SetConsoleWindowInfo(output_, TRUE, &window)) {
        return false;
    }
    // The row these leave behind is the band's new bottom row, filled with blanks.
    const SMALL_RECT below{window_.Left, shortOf(window_.Top + rows.bottom), window_.Right,
                           window_.Bottom};
    window_ = window;
    shownCursor_ = {0, 0};  // its cell of the buffer is on another row of the screen now
    if (below.Top > below.Bottom) {
        clearRows({rows.bottom, rows.bottom}, static_cast<std::uint8_t>(blank.Attributes));
    } else {
        ScrollConsoleScreenBufferW(output_, &below, nullptr, {below.Left, shortOf(below.Top + 1)},
                                   &blank);
    }
    return true;
}

void ConsoleScreen::clearRows(RowRange rows, std::uint8_t attribute) {
    const ConsoleCallGuard guard;
    writeRun();
    SMALL_RECT area = bufferRows(rows);
    const int width = area.Right - area.Left + 1, count = area.Bottom - area.Top + 1;
    std::vector<CHAR_INFO> blanks(static_cast<std::size_t>(width * count), cellOf(' ', attribute));
    WriteConsoleOutputW(output_, blanks.data(), {shortOf(width), shortOf(count)}, {0, 0}, &area);
}

void ConsoleScreen::beep() {
    const ConsoleCallGuard guard;
    flush();
    DWORD written = 0;
    WriteConsoleW(output_, L"\a", 1, &written, nullptr);
}

// A cursor placed after the last column, as during the deferred wrap, is shown in it.
void ConsoleScreen::flush() {
    const ConsoleCallGuard guard;
    writeRun();
    if (restored_ || cursor_ == shownCursor_) return;
    CursorPosition shown{cursor_.row, std::min(cursor_.column, size_.columns)};
    SetConsoleCursorPosition(output_, bufferCell(shown));
    shownCursor_ = cursor_;
}

void ConsoleScreen::restore() {
    const ConsoleCallGuard guard;
    if (restored_) return;
    restored_ = true;
    SetConsoleCursorInfo(output_, &startCursor_);
    SetConsoleMode(output_, startMode_);
}

}  // namespace platform::windows

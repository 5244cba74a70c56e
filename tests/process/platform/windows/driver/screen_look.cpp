/*
 * Reads a console's screen buffer back as text, which the driver searches or puts in its report.
 * Both windowText and screenLook first ask where the window stands, then read row by row, counting
 * from the window's top. Nothing is kept between calls, so two looks can be compared to see
 * whether the screen changed.
 */
#include "screen_look.h"

#include <cstdio>
#include <vector>

namespace console_driver {

namespace {

SMALL_RECT window(HANDLE output) {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    GetConsoleScreenBufferInfo(output, &info);
    return info.srWindow;
}

// The row of the window, or above it for a row below 0.
std::wstring rowText(HANDLE output, const SMALL_RECT& area, int row) {
    // The window's edges are inclusive: columns 0 to 79 make 80 cells.
    std::wstring text(static_cast<std::size_t>(area.Right - area.Left + 1), L' ');
    DWORD read = 0;
    ReadConsoleOutputCharacterW(output, text.data(), static_cast<DWORD>(text.size()),
                                {area.Left, static_cast<SHORT>(area.Top + row)}, &read);
    text.resize(read);
    return text;
}

// Joins neighbouring cells of equal attribute: 24 cells of 07 and then 56 of 1F give " 07*24
// 1F*56", the leading blank parting the runs from the row number.
std::string attributeRuns(HANDLE output, const SMALL_RECT& area, int row) {
    std::vector<WORD> cells(static_cast<std::size_t>(area.Right - area.Left + 1));
    DWORD read = 0;
    ReadConsoleOutputAttribute(output, cells.data(), static_cast<DWORD>(cells.size()),
                               {area.Left, static_cast<SHORT>(area.Top + row)}, &read);
    std::string runs;
    for (DWORD at = 0; at < read;) {
        DWORD end = at;
        while (end < read && cells[end] == cells[at]) ++end;
        char run[32];
        std::snprintf(run, sizeof run, " %02X*%lu", cells[at], end - at);
        runs += run;
        at = end;
    }
    return runs;
}

}  // namespace

std::string utf8(const std::wstring& text) {
    // The conversion fails on a length of 0, so empty text is answered here.
    if (text.empty()) return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size,
                        nullptr, nullptr);
    return bytes;
}

std::wstring windowText(HANDLE output) {
    const SMALL_RECT area = window(output);
    std::wstring text;
    // Rows are parted even where text wraps, so a search finds only text that stands on one row.
    for (int row = 0; row <= area.Bottom - area.Top; ++row)
        text += rowText(output, area, row) + L'\n';
    return text;
}

std::string screenLook(HANDLE output) {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    GetConsoleScreenBufferInfo(output, &info);
    const SMALL_RECT& area = info.srWindow;
    CONSOLE_CURSOR_INFO cursor{};
    GetConsoleCursorInfo(output, &cursor);
    std::string look;
    // With the window's top at 50, rows -50 to -1 are read and numbered 1 to 50.
    for (int row = -area.Top; row < 0; ++row) {
        std::wstring text = rowText(output, area, row);
        // In a blank row nothing is found, and npos + 1 wraps to 0, which erases it all.
        text.erase(text.find_last_not_of(L' ') + 1);
        if (!text.empty())
            look += "above " + std::to_string(area.Top + row + 1) + " " + utf8(text) + "\n";
    }
    // The cursor's position counts from the buffer's origin: at Y 79 with the window's top at 56,
    // it is on row 24.
    look += "window " + std::to_string(area.Top + 1) + "\ncursor " +
            std::to_string(info.dwCursorPosition.Y - area.Top + 1) + " " +
            std::to_string(info.dwCursorPosition.X - area.Left + 1) + "\nshape " +
            std::to_string(cursor.dwSize) + " " + (cursor.bVisible ? "1" : "0") + "\n";
    for (int row = 0; row <= area.Bottom - area.Top; ++row) {
        std::wstring text = rowText(output, area, row);
        text.erase(text.find_last_not_of(L' ') + 1);
        const std::string number = std::to_string(row + 1);
        look += "row " + number + " " + utf8(text) + "\n";
        look += "attributes " + number + attributeRuns(output, area, row) + "\n";
    }
    return look;
}

}  // namespace console_driver

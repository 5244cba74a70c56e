#pragma once
// What a person sees of a console: the rows of its window, the attributes of their cells, and
// where the cursor stands and how it looks.

#include <windows.h>

#include <string>

namespace console_driver {

// The window's rows, each ended by a line feed.
std::wstring windowText(HANDLE output);

// The look as lines of UTF-8 text, rows and columns counted from 1 (within the window):
//   window ROW               the buffer's row at the window's top
//   cursor ROW COLUMN
//   shape SIZE VISIBLE       the cursor's size in percent of the cell; 1 or 0
//   row N TEXT               without its trailing blanks
//   above N TEXT             a row of the buffer above the window, N counted from the
//                            buffer's top; empty ones left out
//   attributes N 07x24 1Fx56 the attributes of the row's cells in runs
std::string screenLook(HANDLE output);

std::string utf8(const std::wstring& text);

}  // namespace console_driver

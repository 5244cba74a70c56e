// The copy of the cells the run has written: rows it has not written stay the terminal's, and
// a scroll or a clear leaves blank rows that count as written.
#include "platform/terminal/screen_copy.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace platform::terminal {
namespace {

// The copy's rows 1 to 4 of a 4 x 4 screen: '.' for a cell not written.
std::string rowsOf(const ScreenCopy& copy) {
    std::string rows;
    for (int row = 1; row <= 4; ++row) {
        for (int column = 1; column <= 4; ++column) {
            const std::uint8_t code = copy.cell({row, column});
            rows += code == ScreenCopy::unwritten ? '.' : static_cast<char>(code);
        }
        rows += copy.written(row) ? "|" : "/";
    }
    return rows;
}

TEST(ScreenCopy, KeepsTheCellsWrittenScrolledAndCleared) {
    struct Case {
        const char* name;
        std::function<void(ScreenCopy&)> writes;
        std::string rows;
    };
    const Case cases[] = {
        {"nothing written", [](ScreenCopy&) {}, "..../..../..../..../"},
        {"cells, one outside the screen",
         [](ScreenCopy& copy) {
             copy.store({2, 1}, 'a');
             copy.store({2, 4}, 'b');
             copy.store({3, 5}, 'x');
             copy.store({5, 1}, 'x');
         },
         "..../a..b|..../..../"},
        {"a scroll of the window: its rows move up, the new bottom row blank",
         [](ScreenCopy& copy) {
             copy.store({1, 1}, 't');
             copy.store({3, 2}, 'c');
             copy.scroll({2, 3});
         },
         "t...|.c..|    |..../"},
        {"a clear",
         [](ScreenCopy& copy) {
             copy.store({2, 2}, 'a');
             copy.clear({2, 3});
         },
         "..../    |    |..../"},
    };
    for (const Case& c : cases) {
        ScreenCopy copy({4, 4});
        c.writes(copy);
        EXPECT_EQ(rowsOf(copy), c.rows) << c.name;
    }
}

}  // namespace
}  // namespace platform::terminal

#pragma once
// The console character output and the screen driver under it: every character of console
// output passes through put(), which writes it to the screen or, when standard output is
// redirected, as bytes to standard output.

#include <cstdint>
#include <string_view>

#include "console/output/console_state.h"
#include "platform/platform.h"
#include "platform/redirection_flags.h"

namespace console {

// Where console output goes. The line entry shows a line on the screen while it is typed even
// when standard output is redirected, and nowhere when standard input is redirected as well.
enum class Routing { normal, screen, nowhere };

class Console {
  public:
    // The flags are read at every character: start-up sets them after the console set-up.
    Console(platform::Platform& platform, const platform::RedirectionFlags& redirection);

    // Reads the display size, cursor position and shape; once, before any output.
    void setUp();

    void put(std::uint8_t character);
    // Writes the character as its glyph, even a control character: it is never performed.
    void putGlyph(std::uint8_t character);
    void route(Routing routing) { routing_ = routing; }
    // Whether output now reaches the screen, where the cursor and the deferred wrap live.
    bool writesToScreen() const;
    void lineEnd() { put('\r'); }
    // A line end on the screen even when standard output is redirected.
    void screenLineEnd();
    // Character positions already used on the current line.
    int outputColumn() const;
    int width() const { return state_.width; }

    void placeCursor(int row, int column);
    void setCursorShape(platform::CursorShape shape);
    // The end of the run: the visible cursor at the console's position, in the start-up shape.
    // A text left on the bottom row is cleared, so that the lines that follow the run do not
    // run into what is left of it.
    void restoreScreen();
    // Whether the reports of the run time are written on the screen, through this console:
    // once it is set up, while standard output is the console.
    bool showsReports() const { return setUp_ && !redirection_.output; }
    // The last row, below the text window: the text from column 1, cut at the row's end; the
    // cells past it keep what they hold. On the screen whatever the routing; the cursor does
    // not move.
    void writeBottomRow(std::string_view text);
    // The whole last row blanked, in the same way.
    void clearBottomRow();

    const ConsoleState& state() const { return state_; }

  private:
    void putOnScreen(std::uint8_t character);
    void startScreenOutput();
    void putRedirected(std::uint8_t character);
    void writeRedirected(std::uint8_t character, bool advances);
    void prepareScreen();
    bool screenFunction(std::uint8_t character);
    void writeGlyph(std::uint8_t character);
    void tab();
    void nextRow();
    void cursorRight();
    void cursorLeft();
    void placePlatformCursor();
    void hideCursor();

    platform::Platform& platform_;
    const platform::RedirectionFlags& redirection_;
    ConsoleState state_;
    Routing routing_ = Routing::normal;
    bool setUp_ = false;
    bool bottomRowShown_ = false;  // the bottom row holds a text
};

}  // namespace console

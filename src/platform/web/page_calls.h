#pragma once
// The calls between the program and the page that runs it: the only place that names the
// page's script. The page holds a terminal (its keys come in as bytes, its screen takes bytes),
// the run's settings from its address, and, for a redirected run, the standard streams' bytes.

#include <cstddef>
#include <string>

namespace platform::web {

struct PageSettings {
    int columns = 80;
    int rows = 25;
    // Where the terminal's cursor stands as the run starts: the page knows it, no query needed.
    int cursorRow = 1;
    int cursorColumn = 1;
    // Both standard streams are redirected: input given by the page, output collected by it.
    bool redirected = false;
};

PageSettings pageSettings();
// The page's environment entries "NAME=value", each ended by a NUL byte, in UTF-8.
std::string pageEnvironment();
// The bytes of a redirected standard input.
std::string pageInput();

void showOnTerminal(const char* bytes, std::size_t count);
void writeToOutput(const char* bytes, std::size_t count);

// The terminal sends each key's bytes, and each paste's, in one piece, so that the end of a piece
// ends a key: a lone ESC is the Esc key at once, never the start of a sequence still to come.
struct TypedPart {
    std::size_t count = 0;
    bool pieceEnds = false;  // the part is the end of a piece
};
// Moves up to room bytes that the terminal sent, of one piece, into into.
TypedPart takeTyped(char* into, std::size_t room);
// Whether the break key (Ctrl-Break) was pressed since the last call.
bool takeBreakKey();
// Suspends the program, never the page, until the terminal sends bytes or the break key is
// pressed, or milliseconds have passed (a negative wait has no limit); false when nothing came.
// Nothing runs meanwhile: the page wakes the program from its key events.
bool waitForTyping(int milliseconds);
// Suspends the program for that long.
void sleepFor(int milliseconds);
// Tells the page that the run ended with the exit code; the program is suspended for good and
// the page drops it.
[[noreturn]] void endRun(int exitCode);

}  // namespace platform::web

#pragma once
// How a terminal is told the cursor's shape, chosen once from its name and its description:
// DECSCUSR (CSI n SP q) where the terminal is known to take it, the Linux console's own cursor
// size (CSI ? n c) there, and nothing where no way is known. The Linux console reads CSI n q
// as its keyboard lights, and a VT100 has no such control at all.

#include <string_view>

namespace platform::terminal {

enum class CursorShapeControl { none, decscusr, linuxConsole };

// describedShapes: the terminal's terminfo entry has the capability Ss, DECSCUSR.
CursorShapeControl cursorShapeControlFor(const char* const* environment, bool describedShapes);

// The sequence that shows a visible cursor of that many scan lines of the eight of a cell, or
// the terminal's default shape; empty where the terminal takes none. Async-signal-safe.
std::string_view cursorShapeSequence(CursorShapeControl control, int scanLines);
std::string_view defaultCursorShapeSequence(CursorShapeControl control);

}  // namespace platform::terminal

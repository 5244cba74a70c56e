#include "platform/terminal/cursor_shape_control.h"

#include "platform/environment_lookup.h"

namespace platform::terminal {

namespace {

// Terminals that take DECSCUSR though their entries may not say so. tmux takes it under its
// own names and, where TMUX is set, under its default TERM of the screen family.
bool knownToTakeDecscusr(std::string_view term, bool inTmux) {
    constexpr std::string_view families[] = {"xterm", "tmux",      "rxvt-unicode", "vte",
                                             "kitty", "alacritty", "foot"};
    for (std::string_view family : families) {
        if (term.starts_with(family)) return true;
    }
    return inTmux && term.starts_with("screen");
}

}  // namespace

CursorShapeControl cursorShapeControlFor(const char* const* environment, bool describedShapes) {
    const char* term = lookUpEnvironment(environment, "TERM");
    const std::string_view name = term != nullptr ? term : "";
    const char* tmux = lookUpEnvironment(environment, "TMUX");
    if (name == "linux" || name.starts_with("linux-")) return CursorShapeControl::linuxConsole;
    if (describedShapes || knownToTakeDecscusr(name, tmux != nullptr && *tmux != '\0')) {
        return CursorShapeControl::decscusr;
    }
    return CursorShapeControl::none;
}

// DECSCUSR has two shapes, blinking underline and blinking block; the console has underline,
// a third, a half, two thirds and the full cell.
std::string_view cursorShapeSequence(CursorShapeControl control, int scanLines) {
    switch (control) {
        case CursorShapeControl::decscusr:
            return scanLines <= 2 ? "\x1b[3 q" : "\x1b[1 q";
        case CursorShapeControl::linuxConsole:
            if (scanLines <= 2) return "\x1b[?2c";
            if (scanLines == 3) return "\x1b[?3c";
            if (scanLines == 4) return "\x1b[?4c";
            return scanLines <= 6 ? "\x1b[?5c" : "\x1b[?6c";
        case CursorShapeControl::none:
            break;
    }
    return "";
}

std::string_view defaultCursorShapeSequence(CursorShapeControl control) {
    switch (control) {
        case CursorShapeControl::decscusr:
            return "\x1b[0 q";
        case CursorShapeControl::linuxConsole:
            return "\x1b[?0c";
        case CursorShapeControl::none:
            break;
    }
    return "";
}

}  // namespace platform::terminal

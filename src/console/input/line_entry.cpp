// The line entry's main loop: keys are read one at a time; ordinary characters gather in the
// typed batch, which is applied and drawn in one step when no further key is waiting, so that
// type-ahead is not slowed by one redraw per character.
#include "console/input/line_entry.h"

#include "errors/run_time_error.h"

namespace console {

LineEntry::LineEntry(Console& console, platform::Platform& platform,
                     const platform::RedirectionFlags& redirection)
    : console_(console), platform_(platform), redirection_(redirection) {}

// Nothing when the key table discards the key.
inline std::optional<KeyCode> LineEntry::readKeyCode() {
    if (!redirection_.input) return convertKey(platform_.readKey(), ControlMap::on);
    std::optional<std::uint8_t> byte = platform_.readStandardInput();
    if (!byte) endOfInput();
    // The byte 254 is the marker of the extended-key code: it comes out as a key without a
    // meaning in the editor.
    if (*byte == 0xFE) return KeyCode{KeyKind::extended, 0xFE};
    return mapControlCharacter(*byte);
}

inline void LineEntry::dispatch(KeyCode key) {
    switch (key.kind) {
        case KeyKind::character:
            addToBatch(static_cast<char>(key.code));
            return;
        case KeyKind::extended:
            applyBatch();
            beep();
            return;
        case KeyKind::function:
            applyBatch();
            if (key.code >= pastF12) beep();
            return;
        case KeyKind::editing:
            applyBatch();
            edit(key.code);
            return;
    }
}

const LineBuffer& LineEntry::enter() {
    line_ = {};
    cursor_ = 0;
    insert_ = false;
    done_ = false;
    batchLength_ = 0;
    // Echo mode: with standard output redirected the entry is shown on the screen, and nowhere
    // when the keys come from redirected input as well.
    if (redirection_.output)
        console_.route(redirection_.input ? Routing::nowhere : Routing::screen);
    applyDeferredWrap();
    hideCursor();
    while (!done_) {
        if (!redirection_.input && !platform_.keyWaiting()) applyBatch();
        showCursor();
        std::optional<KeyCode> key = readKeyCode();
        hideCursor();
        if (key) dispatch(*key);
    }
    return line_;
}

// The characters typed before the end are shown first, so that the screen holds the whole text
// when the error is reported.
void LineEntry::endOfInput() {
    applyBatch();
    console_.route(Routing::normal);
    cursorToEnd();
    errors::raiseError(errors::inputPastEndOfFile);
}

const LineEntry::EditingEntry LineEntry::editingTable[16] = {
    {0x02, &LineEntry::wordLeft},
    {0x03, &LineEntry::breakEntry},
    {0x05, &LineEntry::eraseToEnd},
    {0x06, &LineEntry::wordRight},
    {0x0A, &LineEntry::nothing},
    {0x0B, &LineEntry::cursorToStart},
    {0x0D, &LineEntry::endEntry},
    {0x0E, &LineEntry::cursorToEnd},
    {0x15, &LineEntry::eraseAll},
    {0x1C, &LineEntry::cursorRight},
    {0x1D, &LineEntry::cursorLeft},
    {0x08, &LineEntry::deleteBackwards},
    {0x09, &LineEntry::tab},
    {0x12, &LineEntry::toggleInsert},
    {0x14, &LineEntry::toggleFunctionKeyLine},
    {0x7F, &LineEntry::deleteAtCursor},
};

void LineEntry::edit(std::uint8_t code) {
    for (int index = 0; index < 16; ++index) {
        if (editingTable[index].code != code) continue;
        if (index < insertOffEntries) insert_ = false;
        (this->*editingTable[index].action)();
        return;
    }
    beep();
}

// The cursor is shown only while the entry waits for a key; its shape tells the mode.
void LineEntry::showCursor() {
    if (bothRedirected()) return;
    console_.setCursorShape(insert_ ? platform::halfBlockCursor : platform::underlineCursor);
}

void LineEntry::hideCursor() {
    if (bothRedirected()) return;
    console_.setCursorShape(platform::hiddenCursor);
}

// Final mode writes the whole line to a redirected standard output exactly once: when the
// cursor is not at the end, the move to the start only steps back and writes nothing. The
// output then continues from where the cursor stood when Enter was pressed.
void LineEntry::endEntry() {
    console_.route(Routing::normal);
    const ConsoleState& state = console_.state();
    const int row = state.cursorRow, column = state.cursorColumn;
    if (redirection_.output) {
        stepBack(cursor_);
        cursor_ = 0;
    }
    cursorToEnd();
    done_ = true;
    if (!bothRedirected()) console_.placeCursor(row, column);
}

void LineEntry::breakEntry() {
    console_.route(Routing::normal);
    cursorToEnd();
    platform_.discardTypedKeys();
    errors::raiseError(errors::breakKey);
}

}  // namespace console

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
    if (*byte == extendedMarker) {
        return KeyCode{KeyKind::extended, extendedMarker};
    }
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
            if (key.code > function::f12) beep();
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

// The typed batch is left unapplied: only the keys the main loop names apply it. The cursor
// moves to the end of the text as End moves it, through the normal routing, so that a redirected
// standard output receives the text from the cursor on.
void LineEntry::endOfInput() {
    console_.route(Routing::normal);
    cursorToEnd();
    errors::raiseError(errors::inputPastEndOfFile);
}

namespace {

constexpr bool endsInsert = true, keepsInsert = false;

}  // namespace

const LineEntry::EditingEntry LineEntry::editingTable[] = {
    {editing::wordLeft, endsInsert, &LineEntry::wordLeft},
    {editing::breakKey, endsInsert, &LineEntry::breakEntry},
    {editing::eraseToEnd, endsInsert, &LineEntry::eraseToEnd},
    {editing::wordRight, endsInsert, &LineEntry::wordRight},
    {editing::nothing, endsInsert, &LineEntry::nothing},
    {editing::cursorToStart, endsInsert, &LineEntry::cursorToStart},
    {editing::endEntry, endsInsert, &LineEntry::endEntry},
    {editing::cursorToEnd, endsInsert, &LineEntry::cursorToEnd},
    {editing::eraseAll, endsInsert, &LineEntry::eraseAll},
    {editing::cursorRight, endsInsert, &LineEntry::cursorRight},
    {editing::cursorLeft, endsInsert, &LineEntry::cursorLeft},
    {editing::deleteBackwards, keepsInsert, &LineEntry::deleteBackwards},
    {editing::tab, keepsInsert, &LineEntry::tab},
    {editing::toggleInsert, keepsInsert, &LineEntry::toggleInsert},
    {editing::toggleFunctionKeyLine, keepsInsert, &LineEntry::toggleFunctionKeyLine},
    {editing::deleteAtCursor, keepsInsert, &LineEntry::deleteAtCursor},
};

void LineEntry::edit(std::uint8_t code) {
    for (const EditingEntry& entry : editingTable) {
        if (entry.code != code) continue;
        if (entry.endsInsert) insert_ = false;
        (this->*entry.action)();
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
    errors::raiseError(errors::userBreak);
}

}  // namespace console

#pragma once
// The console's own line editor: collects one line of at most 255 characters, shown on the
// screen while it is typed, and returns when Enter is pressed.

#include <cstdint>
#include <optional>

#include "console/input/key_codes.h"
#include "console/output/console.h"
#include "platform/platform.h"
#include "platform/redirection_flags.h"

namespace console {

// The typed line: 0 to 255 characters followed by a 0 byte.
struct LineBuffer {
    static constexpr int capacity = 255;
    char text[capacity + 1] = {};
    int length = 0;
};

class LineEntry {
  public:
    LineEntry(Console& console, platform::Platform& platform,
              const platform::RedirectionFlags& redirection);

    // One entry. At the end of redirected input it raises error 62 "Input past end of file";
    // on the break key it raises errors::userBreak after moving to the end of the text.
    const LineBuffer& enter();

    // The text as it stands and the entry cursor, 0 to its length.
    const LineBuffer& line() const { return line_; }
    int cursor() const { return cursor_; }
    // Whether the function-key line is shown: kept from one entry to the next.
    bool functionKeyLineShown() const { return functionKeyLine_; }

  private:
    // What the redraw needs to know of a change, recorded before it is made.
    struct Change {
        int first = 0;
        int oldCursor = 0;
        int oldLength = 0;
    };
    // Ordinary characters typed ahead are applied and drawn at most this many at a time.
    static constexpr int batchCapacity = 16;

    std::optional<KeyCode> readKeyCode();
    [[noreturn]] void endOfInput();
    void dispatch(KeyCode key);
    void edit(std::uint8_t code);
    bool bothRedirected() const { return redirection_.input && redirection_.output; }
    void beep() { platform_.directOutput(0x07); }
    void showCursor();
    void hideCursor();

    // The editing actions.
    void wordLeft();
    void wordRight();
    void breakEntry();
    void eraseToEnd();
    void nothing() {}
    void cursorToStart();
    void endEntry();
    void cursorToEnd();
    void eraseAll();
    void cursorRight();
    void cursorLeft();
    void deleteBackwards();
    void tab();
    void toggleInsert() { insert_ = !insert_; }
    void toggleFunctionKeyLine();
    void deleteAtCursor();

    // The text and its picture on the screen.
    void addToBatch(char character) {
        if (batchLength_ == batchCapacity) applyBatch();
        batch_[batchLength_++] = character;
    }
    void applyBatch();
    void record(int first);
    void removeAt(int index);
    void redraw();
    void writeText(int from, int to);
    void stepBack(int columns);
    void applyDeferredWrap();

    using Action = void (LineEntry::*)();
    struct EditingEntry {
        std::uint8_t code;
        bool endsInsert;  // insert mode goes off before the action
        Action action;
    };
    // Searched in order; a code that is not in it is refused with the warning beep.
    static const EditingEntry editingTable[];

    Console& console_;
    platform::Platform& platform_;
    const platform::RedirectionFlags& redirection_;
    LineBuffer line_;
    int cursor_ = 0;
    bool insert_ = false;
    bool done_ = false;
    char batch_[batchCapacity] = {};
    int batchLength_ = 0;
    Change change_;
    bool functionKeyLine_ = false;
};

}  // namespace console

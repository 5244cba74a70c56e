#pragma once
// An in-memory PC for tests: a screen of W x H cells with attributes, the cursor and its
// shape, a count of beeps, a queue of key records, byte buffers for both standard streams,
// settable console flags, environment and version. Ending the process throws ProcessEnded.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace platform::sim {

struct Cell {
    std::uint8_t character = ' ';
    std::uint8_t attribute = 0x07;
    friend constexpr bool operator==(Cell, Cell) = default;
};

struct ProcessEnded {
    int exitCode;
};

class SimPlatform final : public Platform {
  public:
    explicit SimPlatform(ScreenSize size = {});

    // What a test sets up and inspects.
    Cell& cell(CursorPosition position);
    std::string rowText(int row) const;  // the row's characters, trailing blanks removed
    // The rows that scrolling moved off the top of the screen, oldest first, as rowText gives
    // them: the whole dialogue of a run can be read back from a screen of any height.
    std::vector<std::string> scrolledOff;
    void fillRow(int row, std::string_view text);
    int beeps = 0;
    std::deque<KeyRecord> keys;  // typed ahead: a poll sees them, a discard drops them
    // Typed only while the program waits in a key read: no discard reaches them.
    std::deque<KeyRecord> keysTypedLater;
    // The pauses the program asked for, in milliseconds: the in-memory PC takes none.
    std::vector<int> pauses;
    // Each key arrives only when the program waits for it: the key check never sees one.
    bool slowTypist = false;
    // The next this many key checks see no key even when one is waiting, as when the typist
    // is just slower than the program.
    int missedKeyChecks = 0;
    // Called before every key read and every read of standard input.
    std::function<void()> beforeRead;
    std::deque<std::uint8_t> standardInput;
    // The errno with which a read fails once the redirected input above is used up.
    int inputFailure = 0;
    // The bytes of standard output while it is redirected: on the console it is the screen.
    std::string standardOutput;
    bool inputIsConsole = true;
    bool outputIsConsole = true;
    bool breakCheckingOn = true;
    Version platformVersion{7, 10};
    void setEnvironment(std::vector<std::string> entries);
    CursorPosition cursor;
    CursorShape shape{6, 7};

    ScreenSize screenSize() override { return size_; }
    CursorPosition cursorPosition() override { return cursor; }
    CursorShape cursorShape() override { return shape; }
    void setCursorPosition(CursorPosition position) override { cursor = position; }
    void setCursorShape(CursorShape newShape) override { shape = newShape; }
    void storeCell(CursorPosition position, std::uint8_t character,
                   std::uint8_t attribute) override;
    void scrollUp(RowRange rows, std::uint8_t attribute) override;
    void clearRows(RowRange rows, std::uint8_t attribute) override;
    void beep() override { ++beeps; }

    // Takes no rest: a key the test did not queue never comes.
    bool keyArrives(int milliseconds) override;
    KeyRecord readKey() override;
    void discardTypedKeys() override { keys.clear(); }
    void pause(int milliseconds) override { pauses.push_back(milliseconds); }

    bool isConsole(StandardHandle handle) override;
    std::optional<std::uint8_t> readStandardInput() override;

    bool breakChecking() override { return breakCheckingOn; }
    void setBreakChecking(bool on) override { breakCheckingOn = on; }
    Version version() override { return platformVersion; }
    [[noreturn]] void endProcess(int exitCode) override { throw ProcessEnded{exitCode}; }

  protected:
    const char* const* environment() override { return entryPointers_.data(); }
    void writeRedirectedOutput(std::string_view bytes) override { standardOutput += bytes; }

  private:
    ScreenSize size_;
    std::vector<Cell> cells_;
    std::vector<std::string> entries_;
    std::vector<const char*> entryPointers_{nullptr};
};

}  // namespace platform::sim

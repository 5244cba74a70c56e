#pragma once
// The services the run time asks of its machine, shaped by what the callers rely on: a text
// screen of character cells, a keyboard of key records, the two standard byte streams, direct
// console output, the break-checking switch, the environment, the version and the process end.
// Rows and columns are counted from 1.

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/environment_lookup.h"

namespace platform {

struct ScreenSize {
    int columns = 80;
    int rows = 25;
    friend constexpr bool operator==(ScreenSize, ScreenSize) = default;
};

// The sizes a platform may report: the console counts rows and columns in 8 bits, and its text
// window needs one row above the last. The console holds any other answer to these bounds.
inline constexpr ScreenSize smallestScreen{1, 2};
inline constexpr ScreenSize largestScreen{255, 255};

struct CursorPosition {
    int row = 1;
    int column = 1;
    friend constexpr bool operator==(CursorPosition, CursorPosition) = default;
};

// A cursor shape as the start and end scan line of the character cell. Bit 5 of the start
// line switches the cursor off.
struct CursorShape {
    std::uint8_t start = 6;
    std::uint8_t end = 7;
    bool hidden() const { return (start & 0x20) != 0; }
    friend constexpr bool operator==(CursorShape, CursorShape) = default;
};

inline constexpr CursorShape hiddenCursor{0x27, 0x07};
inline constexpr CursorShape underlineCursor{0x07, 0x07};
inline constexpr CursorShape halfBlockCursor{0x04, 0x07};

// A band of full-width rows: the text window that scrolls and is cleared.
struct RowRange {
    int top = 1;
    int bottom = 24;
    friend constexpr bool operator==(RowRange, RowRange) = default;
};

// One key as the keyboard delivers it: a scan code and a character code.
struct KeyRecord {
    std::uint8_t scanCode = 0;
    std::uint8_t character = 0;
    friend constexpr bool operator==(KeyRecord, KeyRecord) = default;
};

enum class StandardHandle { input = 0, output = 1 };

struct Version {
    std::uint8_t major = 0;
    std::uint8_t minor = 0;
};

// The critical-error call: a read of a redirected standard stream that fails (other than at
// its end) is reported with its errno to the handler the run time installed, which raises the
// matching run-time error and does not return. A read that the break interrupted, which no
// key record can reach, is reported as EINTR. Without a handler the read ends like the end of
// the input.
using CriticalErrorHandler = void (*)(int errorNumber);

class Platform {
  public:
    virtual ~Platform() = default;

    // Returns the handler it replaces, so that the end of the run can give it back.
    CriticalErrorHandler installCriticalErrorHandler(CriticalErrorHandler handler) {
        CriticalErrorHandler previous = criticalErrorHandler_;
        criticalErrorHandler_ = handler;
        return previous;
    }

    // The screen. Cells take a PC character code and a colour attribute. The size lies within
    // smallestScreen .. largestScreen, and the cursor on a cell of the screen.
    virtual ScreenSize screenSize() = 0;
    virtual CursorPosition cursorPosition() = 0;
    virtual CursorShape cursorShape() = 0;
    virtual void setCursorPosition(CursorPosition position) = 0;
    virtual void setCursorShape(CursorShape shape) = 0;
    virtual void storeCell(CursorPosition cell, std::uint8_t character, std::uint8_t attribute) = 0;
    // Moves rows top + 1 .. bottom up by one and blanks the bottom row in the attribute.
    virtual void scrollUp(RowRange rows, std::uint8_t attribute) = 0;
    virtual void clearRows(RowRange rows, std::uint8_t attribute) = 0;
    virtual void beep() = 0;

    // The keyboard. Whether a key is waiting, after a rest in the kernel while none is, so that
    // a caller asking again and again does not hold a processor: at most that long, or, with
    // restUntilKey, until a key or a signal comes. readKey waits for a key and removes it.
    static constexpr int restUntilKey = -1;
    virtual bool keyArrives(int milliseconds) = 0;
    bool keyWaiting() { return keyArrives(0); }
    virtual KeyRecord readKey() = 0;
    // Keys typed ahead are discarded.
    virtual void discardTypedKeys() = 0;
    // Waits that long, reading nothing.
    virtual void pause(int milliseconds) = 0;

    // The standard byte streams. readStandardInput waits for one byte; nothing at the end.
    virtual bool isConsole(StandardHandle handle) = 0;
    virtual std::optional<std::uint8_t> readStandardInput() = 0;
    // Standard output on the console is written at the cursor like a teletype; redirected, its
    // bytes go to the stream as they are. Every platform routes it so, here.
    void writeStandardOutput(std::string_view bytes);
    // Text from outside the program (an environment value) to standard output: a platform whose
    // text from outside has an encoding of its own shows the text's characters on the console.
    virtual void writeEnvironmentText(std::string_view text) { writeStandardOutput(text); }

    // Direct console output: one character to standard output, routed as above.
    void directOutput(std::uint8_t character);

    // The break-checking switch: whether the break keys interrupt the process.
    virtual bool breakChecking() = 0;
    virtual void setBreakChecking(bool on) = 0;

    // The value of the first environment entry "NAME=value" of the name, null when none is
    // set; an entry "NAME=" gives the empty value.
    const char* environmentValue(std::string_view name) {
        return lookUpEnvironment(environment(), name);
    }
    virtual Version version() = 0;

    // Gives back what the platform changed and ends the process.
    [[noreturn]] virtual void endProcess(int exitCode) = 0;

  protected:
    // The process's environment entries "NAME=value", ended by a null pointer.
    virtual const char* const* environment() = 0;
    // Bytes to the redirected standard output.
    virtual void writeRedirectedOutput(std::string_view bytes) = 0;

    void reportCriticalError(int errorNumber) {
        if (criticalErrorHandler_ != nullptr) criticalErrorHandler_(errorNumber);
    }

  private:
    CriticalErrorHandler criticalErrorHandler_ = nullptr;
};

}  // namespace platform

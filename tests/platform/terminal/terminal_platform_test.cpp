// The screen and keyboard calls of a platform of a terminal: the answers without a terminal,
// and the text from outside, which standard output and the screen's encoding decide.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/pc_key_codes.h"
#include "platform/terminal/terminal_platform.h"

namespace platform::terminal {
namespace {

// Fakes for the screen, keyboard, device and platform let the platform's own calls run without a
// real terminal. FakePlatform hands out the Device it was given, or null for no terminal, and that
// pointer decides which way the calls go. Text then ends either as codes in the RecordingScreen's
// cells or as bytes in the platform's redirected string, and the tests compare both. The Device
// must outlive the platform, which keeps only the pointer.
struct NoSink final : ByteSink {
    void write(const char*, std::size_t) override {}
};

// Records the codes stored in its cells.
class RecordingScreen final : public ScreenOutput {
  public:
    // The base is constructed before buffer_, so its constructor may bind the buffer but not write
    // through it.
    explicit RecordingScreen(bool utf8) : ScreenOutput(buffer_, ScreenSize{}, utf8) {}

    bool takesPositionQuery() const override { return false; }
    void setCursorShape(CursorShape) override {}
    std::size_t restoreSequence(char*, bool) const override { return 0; }
    std::size_t takeSequence(char*) const override { return 0; }

    // In order of arrival and without positions, since moveTo does nothing.
    std::vector<std::uint8_t> cells;

  private:
    void moveTo(CursorPosition) override {}
    void putGlyph(std::uint8_t code) override { cells.push_back(code); }
    void scrollRows(RowRange) override {}
    void eraseRows(RowRange) override {}
    void repaint() override {}

    // Declared before buffer_, which refers to it: members are built in this order and destroyed
    // in reverse.
    NoSink sink_;
    OutputBuffer buffer_{sink_};
};

class NoKeys final : public Keyboard {
  public:
    NoKeys() : Keyboard({}) {}
    bool keyArrives(int) override { return false; }

  private:
    void dropUnread() override {}
};

class Device final : public TerminalDevice {
  public:
    explicit Device(bool utf8) : screen_(utf8) {}
    RecordingScreen& screen() override { return screen_; }
    Keyboard& keyboard() override { return keyboard_; }
    CursorPosition cursorPosition() override { return {}; }

  private:
    RecordingScreen screen_;
    NoKeys keyboard_;
};

class FakePlatform final : public TerminalPlatform {
  public:
    FakePlatform(Device* device, bool outputIsConsole)
        : device_(device), outputIsConsole_(outputIsConsole) {}

    void pause(int) override {}
    bool isConsole(StandardHandle handle) override {
        // Handles other than standard output count as the console exactly when there is a device,
        // so output can be redirected while a terminal is still present.
        return handle == StandardHandle::output ? outputIsConsole_ : device_ != nullptr;
    }
    std::optional<std::uint8_t> readStandardInput() override { return std::nullopt; }
    bool breakChecking() override { return true; }
    void setBreakChecking(bool) override {}
    Version version() override { return {}; }
    [[noreturn]] void endProcess(int) override { std::abort(); }

    std::string redirected;  // written to the redirected standard output
    std::vector<int> restsWithoutKeyboard;

  protected:
    // Points at a single null entry, which is a list that ends at once.
    const char* const* environment() override { return &noEntries_; }
    void writeRedirectedOutput(std::string_view bytes) override { redirected += bytes; }
    TerminalDevice* terminalDevice() override { return device_; }
    // Notes the time instead of sleeping, so a wait of 500 ms costs the test nothing.
    void restWithoutKeyboard(int milliseconds) override {
        restsWithoutKeyboard.push_back(milliseconds);
    }

  private:
    Device* device_;
    bool outputIsConsole_;
    const char* noEntries_ = nullptr;
};

TEST(TerminalPlatform, WithoutATerminalTheScreenIsAStandardOneAndAReadGivesEnter) {
    FakePlatform platform(nullptr, false);
    EXPECT_EQ(platform.screenSize(), (ScreenSize{80, 25}));
    // CursorPosition has the row first, ScreenSize the columns: this is the first column of the
    // last of 25 rows.
    EXPECT_EQ(platform.cursorPosition(), (CursorPosition{25, 1}));
    EXPECT_EQ(platform.cursorShape(), ScreenOutput::startShape);
    // These calls have no result to compare; they must only return although the device is null.
    platform.storeCell({1, 1}, 'x', 0x07);
    platform.scrollUp({1, 24}, 0x07);
    platform.clearRows({1, 24}, 0x07);
    platform.beep();
    platform.discardTypedKeys();
    EXPECT_FALSE(platform.keyArrives(500));
    // The whole wait is passed on in one piece.
    EXPECT_EQ(platform.restsWithoutKeyboard, std::vector<int>{500});
    EXPECT_EQ(platform.readKey(), (KeyRecord{pc::scan::enter, '\r'}));
}

TEST(TerminalPlatform, TextFromOutsideFollowsStandardOutputAndTheScreensEncoding) {
    struct Case {
        const char* name;
        bool terminal;
        bool utf8;             // the screen's encoding
        bool outputIsConsole;  // standard output is the terminal
        std::vector<std::uint8_t> cells;
        std::string redirected;
    };
    const std::string text = "\xe9";  // e acute in Latin-1, no character in UTF-8
    // Read as Latin-1, 0xE9 is e acute, which code page 437 has at 0x82; on the UTF-8 screen the
    // byte stays 0xE9.
    const Case cases[] = {
        {"UTF-8 screen: the byte as it is", true, true, true, {0xE9}, ""},
        {"screen of another locale: its character", true, false, true, {0x82}, ""},
        {"output redirected beside the terminal: the bytes", true, true, false, {}, text},
        {"no terminal: the bytes", false, true, false, {}, text},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Device device(test.utf8);
        // Without a terminal the device still exists but is not handed over, so its cells must
        // stay empty.
        FakePlatform platform(test.terminal ? &device : nullptr, test.outputIsConsole);
        platform.writeEnvironmentText(text);
        EXPECT_EQ(device.screen().cells, test.cells);
        EXPECT_EQ(platform.redirected, test.redirected);
    }
}

}  // namespace
}  // namespace platform::terminal

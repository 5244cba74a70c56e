#include "platform/windows/windows_platform.h"

#include <cstdlib>

#include "platform/pc_key_codes.h"
#include "platform/windows/console_control.h"

namespace platform::windows {

namespace {

bool isConsoleHandle(HANDLE handle) {
    DWORD mode = 0;
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode);
}

HANDLE openConsoleScreen() {
    return CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                       nullptr, OPEN_EXISTING, 0, nullptr);
}

// The size of the console's window, which the fit rule uses even when nothing is shown there;
// a standard 80 x 25 screen without a console.
ScreenSize attachedConsoleSize() {
    const OwnedHandle screen(openConsoleScreen());
    CONSOLE_SCREEN_BUFFER_INFO info{};
    const bool attached =
        isConsoleHandle(screen.get()) && GetConsoleScreenBufferInfo(screen.get(), &info);
    return attached ? windowSize(info.srWindow) : ScreenSize{};
}

}  // namespace

// The screen: standard output when it is the console, else the console's screen buffer when
// the keys come from the console, so that the line editor's echo is seen. With both streams
// redirected nothing is shown, and only the console's size is taken.
WindowsPlatform::WindowsPlatform()
    : input_(GetStdHandle(STD_INPUT_HANDLE)),
      output_(GetStdHandle(STD_OUTPUT_HANDLE)),
      inputIsConsole_(isConsoleHandle(input_)),
      outputIsConsole_(isConsoleHandle(output_)),
      standardInput_(input_, [this] { flushAll(); }),
      standardOutput_(output_) {
    if (outputIsConsole_) {
        screen_ = std::make_unique<ConsoleScreen>(output_);
    } else if (inputIsConsole_) {
        ownedScreen_ = OwnedHandle(openConsoleScreen());
        if (isConsoleHandle(ownedScreen_.get())) {
            screen_ = std::make_unique<ConsoleScreen>(ownedScreen_.get());
        }
    }
    if (!screen_) unseenSize_ = attachedConsoleSize();
    if (inputIsConsole_) {
        // A console that goes away ends the run as the closing of its window does.
        keyboard_ = std::make_unique<ConsoleKeyboard>(
            input_, [this] { flushAll(); }, [this] { beep(); },
            [this] { endProcess(static_cast<int>(STATUS_CONTROL_C_EXIT)); });
        breakChecking_ = keyboard_->processedAtStart();
    }
    installControlHandler(*this);
}

WindowsPlatform::~WindowsPlatform() {
    flushAll();
    giveBack();
    removeControlHandler();
}

// Nothing here writes what the main thread holds: the cells held are left out.
void WindowsPlatform::giveBack() {
    const ConsoleCallGuard guard;
    standardInput_.giveBack();
    if (keyboard_) keyboard_->restore();
    if (screen_) screen_->restore();
}

void WindowsPlatform::flushAll() {
    standardOutput_.flush();
    if (screen_) screen_->flush();
}

ScreenSize WindowsPlatform::screenSize() {
    return screen_ ? screen_->size() : unseenSize_;
}

CursorPosition WindowsPlatform::cursorPosition() {
    return screen_ ? screen_->cursor() : CursorPosition{unseenSize_.rows, 1};
}

CursorShape WindowsPlatform::cursorShape() {
    return screen_ ? screen_->shape() : CursorShape{};
}

void WindowsPlatform::setCursorPosition(CursorPosition position) {
    if (screen_) screen_->placeCursor(position);
}

void WindowsPlatform::setCursorShape(CursorShape shape) {
    if (screen_) screen_->setShape(shape);
}

void WindowsPlatform::storeCell(CursorPosition cell, std::uint8_t character,
                                std::uint8_t attribute) {
    if (screen_) screen_->storeCell(cell, character, attribute);
}

void WindowsPlatform::scrollUp(RowRange rows, std::uint8_t attribute) {
    if (screen_) screen_->scrollUp(rows, attribute);
}

void WindowsPlatform::clearRows(RowRange rows, std::uint8_t attribute) {
    if (screen_) screen_->clearRows(rows, attribute);
}

void WindowsPlatform::beep() {
    if (screen_) screen_->beep();
}

// Without a console keyboard no key ever comes; the rest is taken all the same.
bool WindowsPlatform::keyArrives(int milliseconds) {
    if (keyboard_) return keyboard_->keyArrives(milliseconds);
    flushAll();
    Sleep(static_cast<DWORD>(milliseconds));
    return false;
}

// Without a console keyboard a read gives Enter.
KeyRecord WindowsPlatform::readKey() {
    if (!keyboard_) return {pc::scan::enter, '\r'};
    return keyboard_->readKey();
}

void WindowsPlatform::discardTypedKeys() {
    if (keyboard_) keyboard_->discardTypedKeys();
}

// What was written stays held meanwhile: it goes out when the next key read waits, so that a
// key typed once the text shows is never one that the caller discards after the pause.
void WindowsPlatform::pause(int milliseconds) {
    Sleep(static_cast<DWORD>(milliseconds));
}

bool WindowsPlatform::isConsole(StandardHandle handle) {
    return handle == StandardHandle::input ? inputIsConsole_ : outputIsConsole_;
}

std::optional<std::uint8_t> WindowsPlatform::readStandardInput() {
    const RedirectedInput::Result result = standardInput_.read();
    if (result.errorNumber != 0) reportCriticalError(result.errorNumber);
    return result.byte;
}

void WindowsPlatform::writeRedirectedOutput(std::string_view bytes) {
    standardOutput_.append(bytes);
}

// While the keys come from a redirected standard input the console's keyboard is never read,
// so Ctrl-C typed there stays a control event: it reaches the run as the break, not nowhere.
void WindowsPlatform::setBreakChecking(bool on) {
    breakChecking_ = on;
    setBreakFromEvents(!on);
    if (keyboard_) keyboard_->setProcessedInput(on);
}

void WindowsPlatform::endProcess(int exitCode) {
    flushAll();
    giveBack();
    removeControlHandler();
    std::exit(exitCode);
}

}  // namespace platform::windows

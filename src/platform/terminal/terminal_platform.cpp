#include "platform/terminal/terminal_platform.h"

#include "platform/pc_key_codes.h"
#include "platform/terminal/locale_text.h"

namespace platform::terminal {

ScreenOutput* TerminalPlatform::screen() {
    TerminalDevice* device = terminalDevice();
    return device != nullptr ? &device->screen() : nullptr;
}

Keyboard* TerminalPlatform::keyboard() {
    TerminalDevice* device = terminalDevice();
    return device != nullptr ? &device->keyboard() : nullptr;
}

ScreenSize TerminalPlatform::screenSize() {
    return screen() != nullptr ? screen()->size() : unseenScreen_;
}

// On an unseen screen of 80 x 25 this is row 25, column 1.
CursorPosition TerminalPlatform::cursorPosition() {
    TerminalDevice* device = terminalDevice();
    return device != nullptr ? device->cursorPosition() : CursorPosition{unseenScreen_.rows, 1};
}

// Only records the wanted place; the terminal's cursor moves there at the next showPlacedCursor.
void TerminalPlatform::setCursorPosition(CursorPosition position) {
    if (ScreenOutput* shown = screen()) shown->placeCursor(position);
}

void TerminalPlatform::setCursorShape(CursorShape shape) {
    if (ScreenOutput* shown = screen()) shown->setCursorShape(shape);
}

// The attribute is always the terminal's default colours: the run time never writes another.
void TerminalPlatform::storeCell(CursorPosition cell, std::uint8_t character, std::uint8_t) {
    if (ScreenOutput* shown = screen()) shown->storeCell(cell, character);
}

void TerminalPlatform::scrollUp(RowRange rows, std::uint8_t) {
    if (ScreenOutput* shown = screen()) shown->scrollUp(rows);
}

void TerminalPlatform::clearRows(RowRange rows, std::uint8_t) {
    if (ScreenOutput* shown = screen()) shown->clearRows(rows);
}

void TerminalPlatform::beep() {
    if (ScreenOutput* shown = screen()) shown->beep();
}

// Without a keyboard the platform still gets the wait to spend, so the time asked for is not
// simply skipped before the answer is no.
bool TerminalPlatform::keyArrives(int milliseconds) {
    if (Keyboard* keys = keyboard()) return keys->keyArrives(milliseconds);
    restWithoutKeyboard(milliseconds);
    return false;
}

// Enter is returned at once without a keyboard, since waiting for a key would never end.
KeyRecord TerminalPlatform::readKey() {
    return keyboard() != nullptr ? keyboard()->readKey() : KeyRecord{pc::scan::enter, '\r'};
}

void TerminalPlatform::discardTypedKeys() {
    if (Keyboard* keys = keyboard()) keys->discardTypedKeys();
}

// Standard output decides where the text goes; only the terminal reads it as characters.
void TerminalPlatform::writeEnvironmentText(std::string_view text) {
    // A run can have a terminal while its output goes to a file, so both are checked; the screen
    // comes first because its encoding is read next.
    if (screen() != nullptr && isConsole(StandardHandle::output)) {
        writeShownText(*this, text, screen()->utf8());
    } else {
        writeRedirectedOutput(text);
    }
}

}  // namespace platform::terminal

#include "platform/web/web_platform.h"

#include "platform/pc_key_codes.h"
#include "platform/terminal/locale_text.h"

namespace platform::web {

namespace {

// The entries of "NAME=value\0NAME=value\0", ended by a null pointer.
std::vector<const char*> entryList(const std::string& entries) {
    std::vector<const char*> list;
    for (std::size_t at = 0; at < entries.size(); at = entries.find('\0', at) + 1) {
        if (entries[at] != '\0') list.push_back(entries.c_str() + at);
    }
    list.push_back(nullptr);
    return list;
}

}  // namespace

// A redirected run has no terminal at all, like a program started with both streams redirected
// and no controlling terminal.
WebPlatform::WebPlatform() : entries_(pageEnvironment()), environment_(entryList(entries_)) {
    const PageSettings settings = pageSettings();
    if (settings.redirected) {
        input_ = pageInput();
    } else {
        terminal_ = std::make_unique<PageTerminal>(settings);
    }
}

void WebPlatform::endProcess(int exitCode) {
    standardOutput_.flush();
    if (terminal_) terminal_->restore();
    endRun(exitCode);
}

// Without a terminal the screen is a standard 80 x 25 one that nobody sees.
ScreenSize WebPlatform::screenSize() {
    return terminal_ ? terminal_->size() : ScreenSize{};
}

CursorPosition WebPlatform::cursorPosition() {
    return terminal_ ? terminal_->cursorPosition() : CursorPosition{ScreenSize{}.rows, 1};
}

void WebPlatform::setCursorPosition(CursorPosition position) {
    if (terminal_) terminal_->placeCursor(position);
}

void WebPlatform::setCursorShape(CursorShape shape) {
    if (terminal_) terminal_->setCursorShape(shape);
}

// The attribute is always the terminal's default colours: the run time never writes another.
void WebPlatform::storeCell(CursorPosition cell, std::uint8_t character, std::uint8_t) {
    if (terminal_) terminal_->storeCell(cell, character);
}

void WebPlatform::scrollUp(RowRange rows, std::uint8_t) {
    if (terminal_) terminal_->scrollUp(rows);
}

void WebPlatform::clearRows(RowRange rows, std::uint8_t) {
    if (terminal_) terminal_->clearRows(rows);
}

void WebPlatform::beep() {
    if (terminal_) terminal_->beep();
}

// Without a terminal no key ever comes: the run asks for none, its input being redirected.
bool WebPlatform::keyArrives(int milliseconds) {
    return terminal_ && terminal_->keyboard().keyArrives(milliseconds);
}

// Without a terminal a read gives Enter.
KeyRecord WebPlatform::readKey() {
    if (!terminal_) return {pc::scan::enter, '\r'};
    return terminal_->keyboard().readKey();
}

void WebPlatform::discardTypedKeys() {
    if (terminal_) terminal_->keyboard().discardTypedKeys();
}

// What was written is shown when the next key read waits, as on a terminal.
void WebPlatform::pause(int milliseconds) {
    sleepFor(milliseconds);
}

std::optional<std::uint8_t> WebPlatform::readStandardInput() {
    if (inputRead_ == input_.size()) return std::nullopt;
    return static_cast<std::uint8_t>(input_[inputRead_++]);
}

void WebPlatform::writeEnvironmentText(std::string_view text) {
    if (terminal_) {
        terminal::writeShownText(*this, text, true);
    } else {
        writeRedirectedOutput(text);
    }
}

}  // namespace platform::web

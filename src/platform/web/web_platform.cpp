#include "platform/web/web_platform.h"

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

// What was written is shown when the next key read waits, as on a terminal.
void WebPlatform::pause(int milliseconds) {
    sleepFor(milliseconds);
}

std::optional<std::uint8_t> WebPlatform::readStandardInput() {
    if (inputRead_ == input_.size()) return std::nullopt;
    return static_cast<std::uint8_t>(input_[inputRead_++]);
}

}  // namespace platform::web

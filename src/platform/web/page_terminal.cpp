#include "platform/web/page_terminal.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace platform::web {

namespace {

ScreenSize sizeOf(const PageSettings& settings) {
    return {std::clamp(settings.columns, smallestScreen.columns, largestScreen.columns),
            std::clamp(settings.rows, smallestScreen.rows, largestScreen.rows)};
}

// The keys of the page's terminal come as xterm sends them: Backspace as DEL, in UTF-8, which
// are the decoder's defaults.
terminal::KeyDecoderOptions keyOptions(std::function<void()> untypable) {
    terminal::KeyDecoderOptions options;
    options.untypable = std::move(untypable);
    return options;
}

}  // namespace

// The page's terminal takes DECSCUSR for the cursor's shape; it speaks UTF-8.
PageTerminal::PageTerminal(const PageSettings& settings)
    : size_(sizeOf(settings)),
      start_{std::clamp(settings.cursorRow, 1, size_.rows),
             std::clamp(settings.cursorColumn, 1, size_.columns)},
      screen_(buffer_, size_, true, terminal::CursorShapeControl::decscusr, false),
      keyboard_(keyOptions([this] { screen_.beep(); }), [this] { flush(); }) {
    screen_.cursorFoundAt(start_);
}

void PageTerminal::flush() {
    screen_.showPlacedCursor();
    buffer_.flush();
}

void PageTerminal::restore() {
    if (restored_) return;
    restored_ = true;
    flush();
    char sequence[terminal::ScreenOutput::sequenceRoom];
    buffer_.append({sequence, screen_.restoreSequence(sequence, false)});
    buffer_.flush();
}

}  // namespace platform::web

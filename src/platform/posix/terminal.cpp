// The terminal as a PC text screen: the modes (terminal_modes.h), the position query
// (position_query.h), the screen output chosen once (terminal/screen_output.h), written to the
// terminal's descriptor, and the keyboard.
//
// Control sequences sent (ESC = 1Bh, CSI = ESC [); the fewer, the more terminals take them:
//   CSI 6 n                 cursor position query, once at start-up; answer CSI row ; col R
//   CSI row ; col H         cursor placement
//   CSI top ; bottom r      scroll region: the text window, set before its first scroll
//   LF (0Ah)                on the region's bottom row: scrolls the region up by one row
//   CSI 2 K                 erase a row (the window is cleared row by row)
//   CSI ? 25 l, CSI ? 25 h  hide, show the cursor (shown again at the end)
//   The cursor's shape, in the one form the terminal takes (terminal/cursor_shape_control.h):
//   CSI 3 SP q, CSI 1 SP q  DECSCUSR: blinking underline (up to two scan lines of the eight),
//                           blinking block (more)
//   CSI 0 SP q              DECSCUSR: the terminal's default shape, for the shape found at
//                           start and at the end
//   CSI ? n c               the Linux console's own instead: n = 2 underline, 3 a third, 4 a
//                           half, 5 two thirds, 6 the full cell; 0 the default
//   CSI r                   the full screen as scroll region again, at the end
//   BEL (07h)               the beep
//   CAN (18h)               on the signal path only: ends a sequence the signal cut short
//   CSI ? 1 h ESC =         mlterm only, while the keyboard is read: the keypad's transmit
//   CSI ? 1 l ESC >         mode, and back at the end, without which its point sends nothing
//                           while NumLock is off (terminal/key_quirks.h)
// No colours, no alternate screen, no other modes: elsewhere the keypad is left in the mode it
// was found in, whose keys the key table reads. Cells are written as the glyphs of code page
// 437 in UTF-8 when the locale is UTF-8, else as the closest ASCII character.
//
// Fallbacks:
//   TERM unset or "dumb": no sequences at all. The screen is drawn as plain lines of
//   text (terminal/plain_screen_output.h).
//   A terminal known to take neither form, by its name or by the Ss capability of its
//   terminfo entry: no shape is sent; the cursor is only hidden and shown.
//   No answer to the position query within 200 ms: the cursor is taken to stand at the start of
//   the last row, so the first output scrolls the window and overwrites nothing on the screen.
#include "platform/posix/terminal.h"

#include <unistd.h>

#include <algorithm>
#include <stdexcept>

#include "platform/posix/position_query.h"
#include "platform/posix/terminal_signals.h"
#include "platform/posix/window_size.h"
#include "platform/terminal/key_quirks.h"
#include "platform/terminal/plain_screen_output.h"
#include "platform/terminal/vt_screen_output.h"

namespace platform::posix {

namespace {

// The terminal of the run, for the signal path.
std::atomic<Terminal*> active{nullptr};
static_assert(std::atomic<Terminal*>::is_always_lock_free);

std::unique_ptr<terminal::ScreenOutput> screenOutput(terminal::OutputBuffer& buffer,
                                                     ScreenSize size,
                                                     const TerminalOptions& options) {
    if (options.plain) {
        return std::make_unique<terminal::PlainScreenOutput>(buffer, size, options.utf8);
    }
    return std::make_unique<terminal::VtScreenOutput>(
        buffer, size, options.utf8, options.cursorShapes,
        options.keyboardRead && terminal::keypadTransmits(options.kind));
}

}  // namespace

Terminal::Terminal(TerminalFiles files, TerminalOptions options)
    : output_(files.output),
      buffer_(output_),
      input_(files.input),
      owned_(files.owned),
      keyboardRead_(options.keyboardRead),
      modes_(files.input),
      screen_(screenOutput(buffer_, windowSize(files.output), options)) {
    if (active != nullptr) throw std::logic_error("one terminal at a time");
    keyboard_.emplace(
        input_,
        terminal::KeyDecoderOptions{modes_.eraseCharacter(), options.utf8, options.kind,
                                    std::move(options.describedKeys), [this] { screen_->beep(); }},
        [this] {
            if (terminal::OutputBuffer* companion = companion_.load()) companion->flush();
            flush();
        });
    active = this;
    modes_.setRaw(signalsFromKeysAtStart() && !keyboardRead_);
    // Taken once the signal path finds the terminal, so that every ending gives it back.
    char sequence[terminal::ScreenOutput::sequenceRoom];
    buffer_.append({sequence, screen_->takeSequence(sequence)});
}

// A terminal that takes no query, or does not answer in time, is taken to have its cursor at
// the start of the last row, so that the first output scrolls the window and overwrites
// nothing on the screen.
CursorPosition Terminal::cursorPosition() {
    const ScreenSize size = screen_->size();
    const CursorPosition fallback{size.rows, 1};
    if (queried_) return screen_->placed().value_or(fallback);
    queried_ = true;
    if (!screen_->takesPositionQuery()) {
        screen_->cursorFoundAt(fallback);
        return fallback;
    }
    PositionAnswer answer = askCursorPosition(buffer_, input_);
    if (!answer.position) keyboard_->dropLateReply();
    keyboard_->feed(answer.typed);
    if (!answer.position) return fallback;
    const CursorPosition found{std::clamp(answer.position->row, 1, size.rows),
                               std::clamp(answer.position->column, 1, size.columns)};
    screen_->cursorFoundAt(found);
    screen_->placeCursor(found);
    return found;
}

void Terminal::flush() {
    screen_->showPlacedCursor();
    buffer_.flush();
}

void Terminal::restore() {
    if (restored_ != 0) return;
    {
        const SignalsHeld held(endingSignalSet());
        flush();
        char sequence[terminal::ScreenOutput::sequenceRoom];
        buffer_.append({sequence, screen_->restoreSequence(sequence, false)});
        buffer_.flush();
        modes_.restore();
        restored_ = 1;
        active = nullptr;
    }
    if (owned_ >= 0) close(owned_);
}

void Terminal::restoreFromSignal() {
    Terminal* terminal = active;
    if (terminal == nullptr || terminal->restored_ != 0) return;
    if (terminal::OutputBuffer* companion = terminal->companion_.load())
        companion->flushFromSignal();
    terminal->buffer_.flushFromSignal();
    char sequence[terminal::ScreenOutput::sequenceRoom];
    terminal->output_.write(sequence, terminal->screen_->restoreSequence(sequence, true));
    terminal->modes_.restoreFromSignal();
}

// After a stop the terminal may have been used by others: the run's modes and screen come
// back, and the cursor is placed anew and the run's rows drawn again at the next flush, out of
// the handler.
void Terminal::resumeFromSignal() {
    Terminal* terminal = active;
    if (terminal == nullptr || terminal->restored_ != 0) return;
    if (tcgetpgrp(terminal->input_) != getpgrp()) return;  // in the background: left alone
    terminal->modes_.resumeFromSignal();
    terminal->screen_->takenAgain();
    char sequence[terminal::ScreenOutput::sequenceRoom];
    terminal->output_.write(sequence, terminal->screen_->takeSequence(sequence));
}

}  // namespace platform::posix

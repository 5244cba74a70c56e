// The terminal as a PC text screen.
//
// Control sequences sent (ESC = 1Bh, CSI = ESC [); the fewer, the more terminals take them:
//   CSI 6 n                 cursor position query, once at start-up; answer CSI row ; col R
//   CSI row ; col H         cursor placement
//   CSI top ; bottom r      scroll region: the text window, set before its first scroll
//   LF (0Ah)                on the region's bottom row: scrolls the region up by one row
//   CSI 2 K                 erase a row (the window is cleared row by row)
//   CSI ? 25 l, CSI ? 25 h  hide, show the cursor
//   CSI 3 SP q, CSI 1 SP q  blinking underline, blinking block cursor
//   CSI 0 SP q              the terminal's default cursor shape (at start and at the end)
//   CSI r                   the full screen as scroll region again, at the end
//   BEL (07h)               the beep
//   CR, LF, BS              for standard output and direct console output on the terminal
//   CAN (18h)               on the signal path only: ends a sequence the signal cut short
// No colours, no alternate screen, no other modes. Cells are written as the glyphs of code page
// 437 in UTF-8 when the locale is UTF-8, else as the closest ASCII character.
//
// Fallbacks:
//   TERM unset or "dumb": no sequences at all. The screen is driven as a teletype: a move to a
//   later row is CR LF, a move back on the row is BS (or CR), a move forward rewrites the cells
//   passed over; a move to an earlier row starts a new line. Cursor shapes and the scroll region
//   are left out; clearing the window starts a new line.
//   No answer to the position query within 200 ms: the cursor is taken to stand at the start of
//   the last row, so the first output scrolls the window and overwrites nothing on the screen.
#include "platform/posix/terminal.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <string>

#include "platform/code_page_437.h"
#include "platform/posix/terminal_signals.h"

namespace platform::posix {

namespace {

Terminal* active = nullptr;

constexpr char escape = 0x1B;
constexpr int queryWaitMilliseconds = 200;

// Decimal digits of a small positive number. Async-signal-safe.
std::size_t appendNumber(char* out, int value) {
    char digits[12];
    std::size_t count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0 && count < sizeof digits);
    for (std::size_t i = 0; i < count; ++i) out[i] = digits[count - 1 - i];
    return count;
}

// CSI first ; second final. Async-signal-safe.
std::size_t appendSequence(char* out, int first, int second, char final) {
    std::size_t length = 0;
    out[length++] = escape;
    out[length++] = '[';
    length += appendNumber(out + length, first);
    out[length++] = ';';
    length += appendNumber(out + length, second);
    out[length++] = final;
    return length;
}

std::size_t appendText(char* out, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) out[i] = text[i];
    return text.size();
}

long millisecondsNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000L + now.tv_nsec / 1000000L;
}

// Reads CSI row ; col R at bytes[start], setting end after it.
bool parseReplyAt(const std::string& bytes, std::size_t start, CursorPosition& position,
                  std::size_t& end) {
    std::size_t at = start + 1;
    auto expect = [&](char wanted) { return at < bytes.size() && bytes[at++] == wanted; };
    auto number = [&](int& value) {
        std::size_t from = at;
        value = 0;
        while (at < bytes.size() && bytes[at] >= '0' && bytes[at] <= '9' && at - from < 5) {
            value = value * 10 + (bytes[at++] - '0');
        }
        return at > from;
    };
    if (!expect('[') || !number(position.row) || !expect(';') || !number(position.column) ||
        !expect('R')) {
        return false;
    }
    end = at;
    return true;
}

// Finds the answer to the position query and removes it from the bytes.
bool takePositionReply(std::string& bytes, CursorPosition& position) {
    for (std::size_t start = bytes.find(escape); start != std::string::npos;
         start = bytes.find(escape, start + 1)) {
        std::size_t end = 0;
        if (parseReplyAt(bytes, start, position, end)) {
            bytes.erase(start, end - start);
            return true;
        }
    }
    return false;
}

ScreenSize readSize(int fd) {
    winsize window{};
    ScreenSize size;
    if (ioctl(fd, TIOCGWINSZ, &window) == 0 && window.ws_col > 0 && window.ws_row > 0) {
        size = {window.ws_col, window.ws_row};
    }
    // The console keeps 8-bit rows and columns and needs a window above the last row.
    return {std::clamp(size.columns, 1, 255), std::clamp(size.rows, 2, 255)};
}

}  // namespace

Terminal::Terminal(TerminalFiles files, TerminalOptions options)
    : buffer_(files.output),
      input_(files.input),
      owned_(files.owned),
      options_(options),
      size_(readSize(files.output)) {
    if (active != nullptr) throw std::logic_error("one terminal at a time");
    if (tcgetattr(input_, &original_) != 0) throw std::runtime_error("not a terminal");
    shadow_.assign(static_cast<std::size_t>(size_.columns * size_.rows), ' ');
    // A disabled erase character leaves Backspace at the usual 7Fh.
    const cc_t erase = original_.c_cc[VERASE];
    const std::uint8_t backspace = erase == 0 || erase == 0xFF ? 0x7F : erase;
    keyboard_.emplace(input_, KeyDecoderOptions{backspace, options_.utf8, options_.describedKeys},
                      [this] {
                          if (companion_ != nullptr) companion_->flush();
                          flush();
                      });
    active = this;
    installTerminalSignals();
    setMode(signalsFromKeysAtStart());
}

// Raw mode: every key reaches the program at once, unechoed, and output is sent as it is.
void Terminal::setMode(bool signalsFromKeys) {
    run_ = original_;
    run_.c_iflag &=
        ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
    run_.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    run_.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    if (signalsFromKeys) run_.c_lflag |= ISIG;
    run_.c_cflag = (run_.c_cflag & ~static_cast<tcflag_t>(CSIZE | PARENB)) | CS8;
    run_.c_cc[VMIN] = 1;
    run_.c_cc[VTIME] = 0;
    tcsetattr(input_, TCSADRAIN, &run_);
}

void Terminal::setSignalsFromKeys(bool on) {
    setMode(on);
}

CursorPosition Terminal::queryCursorPosition() {
    const CursorPosition fallback{size_.rows, 1};
    if (queried_) return wanted_.row != 0 ? CursorPosition{wanted_.row, wanted_.column} : fallback;
    queried_ = true;
    if (options_.teletype) {
        at_.set(fallback);
        return fallback;
    }
    buffer_.append("\x1b[6n");
    buffer_.flush();
    std::string received;
    CursorPosition reply;
    bool answered = false;
    const long deadline = millisecondsNow() + queryWaitMilliseconds;
    for (long left = queryWaitMilliseconds; left > 0 && !answered;
         left = deadline - millisecondsNow()) {
        pollfd input{input_, POLLIN, 0};
        if (poll(&input, 1, static_cast<int>(left)) <= 0) break;
        char bytes[64];
        ssize_t count = ::read(input_, bytes, sizeof bytes);
        if (count <= 0) break;
        received.append(bytes, static_cast<std::size_t>(count));
        answered = takePositionReply(received, reply);
    }
    if (!answered) keyboard_->dropLateReply();
    keyboard_->feed(received);
    if (!answered) return fallback;
    reply = {std::clamp(reply.row, 1, size_.rows), std::clamp(reply.column, 1, size_.columns)};
    at_.set(reply);
    wanted_.set(reply);
    return reply;
}

void Terminal::placeCursor(CursorPosition position) {
    wanted_.set(position);
}

void Terminal::setCursorShape(CursorShape shape) {
    if (options_.teletype) return;
    if (shape.hidden()) {
        if (hidden_ == 0) buffer_.append("\x1b[?25l");
        hidden_ = 1;
        shapeTouched_ = 1;
        return;
    }
    if (shape != shownShape_) {
        int lines = shape.end - shape.start + 1;
        buffer_.append(shape == startShape ? "\x1b[0 q" : lines <= 2 ? "\x1b[3 q" : "\x1b[1 q");
        shownShape_ = shape;
        shapeTouched_ = 1;
    }
    if (hidden_ != 0) buffer_.append("\x1b[?25h");
    hidden_ = 0;
}

std::uint8_t& Terminal::shadow(CursorPosition position) {
    return shadow_[static_cast<std::size_t>((position.row - 1) * size_.columns +
                                            (position.column - 1))];
}

void Terminal::storeCell(CursorPosition position, std::uint8_t code) {
    moveTo(position);
    shadow(position) = code;
    appendGlyph(code);
    advanceAfterGlyph();
}

void Terminal::appendGlyph(std::uint8_t code) {
    char bytes[3];
    if (options_.utf8) {
        buffer_.append(utf8Glyph(code, bytes));
    } else {
        bytes[0] = asciiGlyph(code);
        buffer_.append({bytes, 1});
    }
}

// Terminals differ in how they hold a cursor after the last column: the next move places it
// anew, except on the teletype, which has no placement.
void Terminal::advanceAfterGlyph() {
    if (at_.row == 0) return;
    if (at_.column < size_.columns || options_.teletype) {
        at_.column = at_.column + 1;
    } else {
        at_.row = 0;
    }
}

void Terminal::moveTo(CursorPosition position) {
    if (at_.is(position)) return;
    if (options_.teletype) {
        moveTeletype(position);
        return;
    }
    char sequence[32];
    buffer_.append({sequence, appendSequence(sequence, position.row, position.column, 'H')});
    at_.set(position);
}

void Terminal::moveTeletype(CursorPosition position) {
    if (at_.row != position.row) {
        int lines = at_.row != 0 && position.row > at_.row ? position.row - at_.row : 1;
        for (int i = 0; i < lines; ++i) buffer_.append("\r\n");
        at_.row = position.row;
        at_.column = 1;
    }
    if (position.column < at_.column) {
        if (position.column == 1) {
            buffer_.append("\r");
        } else {
            for (int i = position.column; i < at_.column; ++i) buffer_.append("\b");
        }
    }
    for (int column = at_.column; column < position.column; ++column) {
        appendGlyph(shadow({position.row, std::min(column, size_.columns)}));
    }
    at_.column = position.column;
}

void Terminal::scrollUp(RowRange rows) {
    if (rows.top >= rows.bottom) {
        clearRows(rows);
        return;
    }
    auto rowStart = shadow_.begin() + (rows.top - 1) * size_.columns;
    auto rowsEnd = shadow_.begin() + rows.bottom * size_.columns;
    std::fill(std::copy(rowStart + size_.columns, rowsEnd, rowStart), rowsEnd, ' ');
    if (options_.teletype) {
        // The teletype scrolls by itself when the next row is reached.
        if (at_.row != 0) at_.row = at_.row - 1;
        return;
    }
    if (regionTop_ != rows.top || regionBottom_ != rows.bottom) {
        char sequence[32];
        buffer_.append({sequence, appendSequence(sequence, rows.top, rows.bottom, 'r')});
        regionTop_ = rows.top;
        regionBottom_ = rows.bottom;
        at_.set({1, 1});  // setting the region homes the cursor
    }
    if (at_.row != rows.bottom) moveTo({rows.bottom, 1});
    buffer_.append("\n");
}

void Terminal::clearRows(RowRange rows) {
    std::fill(shadow_.begin() + (rows.top - 1) * size_.columns,
              shadow_.begin() + rows.bottom * size_.columns, ' ');
    if (options_.teletype) {
        at_.row = 0;
        return;
    }
    for (int row = rows.top; row <= rows.bottom; ++row) {
        moveTo({row, 1});
        buffer_.append("\x1b[2K");
    }
}

// Like the machine's teletype output, it starts at the cursor last placed, and leaves the
// cursor where its last character put it.
void Terminal::writeTeletype(std::string_view bytes) {
    if (wanted_.row != 0) moveTo({wanted_.row, wanted_.column});
    for (char byte : bytes) {
        auto code = static_cast<std::uint8_t>(byte);
        switch (code) {
            case '\r':
                buffer_.append("\r");
                at_.column = 1;
                break;
            case '\n':
                buffer_.append("\n");
                lineFeedMoves();
                break;
            case '\b':
                buffer_.append("\b");
                at_.column = std::max<int>(1, at_.column - 1);
                break;
            case '\a':
                beep();
                break;
            default:
                if (at_.row != 0 && at_.column <= size_.columns) {
                    shadow({at_.row, at_.column}) = code;
                }
                appendGlyph(code);
                advanceAfterGlyph();
        }
    }
    wanted_.row = at_.row;
    wanted_.column = at_.column;
}

// A line feed moves down one row; at the bottom of the scroll region, or of the screen, the
// terminal scrolls and the cursor stays.
void Terminal::lineFeedMoves() {
    if (at_.row == 0) return;
    bool inRegion = regionTop_ != 0 && at_.row >= regionTop_ && at_.row <= regionBottom_;
    int bottom = inRegion ? regionBottom_ : size_.rows;
    at_.row = std::min<int>(at_.row + 1, bottom);
}

void Terminal::flush() {
    if (wanted_.row != 0) moveTo({wanted_.row, wanted_.column});
    buffer_.flush();
}

// The sequences that give the screen back; the cursor goes back to where it was shown, since
// resetting the region homes it. Async-signal-safe.
std::size_t Terminal::restoreSequence(char* out) const {
    if (options_.teletype) return 0;
    std::size_t length = 0;
    if (regionTop_ != 0) {
        length += appendText(out + length, "\x1b[r");
        if (wanted_.row != 0) {
            length += appendSequence(out + length, wanted_.row, wanted_.column, 'H');
        }
    }
    if (shapeTouched_ != 0) length += appendText(out + length, "\x1b[0 q\x1b[?25h");
    return length;
}

void Terminal::restore() {
    if (restored_) return;
    restored_ = true;
    flush();
    char sequence[64];
    buffer_.append({sequence, restoreSequence(sequence)});
    buffer_.flush();
    tcsetattr(input_, TCSADRAIN, &original_);
    removeTerminalSignals();
    active = nullptr;
    if (owned_ >= 0) close(owned_);
}

void Terminal::restoreFromSignal() {
    Terminal* terminal = active;
    if (terminal == nullptr || terminal->restored_) return;
    if (terminal->companion_ != nullptr) terminal->companion_->flushFromSignal();
    terminal->buffer_.flushFromSignal();
    char sequence[64];
    std::size_t length = 0;
    if (!terminal->options_.teletype) sequence[length++] = 0x18;
    length += terminal->restoreSequence(sequence + length);
    writeAll(terminal->outputFd(), sequence, length);
    tcsetattr(terminal->input_, TCSADRAIN, &terminal->original_);
}

// After a stop the terminal may have been used by others: the run's mode, scroll region and
// hidden cursor come back, and the cursor is placed anew before the next output.
void Terminal::resumeFromSignal() {
    Terminal* terminal = active;
    if (terminal == nullptr || terminal->restored_) return;
    if (tcgetpgrp(terminal->input_) != getpgrp()) return;  // in the background: left alone
    tcsetattr(terminal->input_, TCSADRAIN, &terminal->run_);
    terminal->at_.row = 0;
    if (terminal->options_.teletype) return;
    char sequence[40];
    std::size_t length = 0;
    if (terminal->regionTop_ != 0) {
        length += appendSequence(sequence, terminal->regionTop_, terminal->regionBottom_, 'r');
    }
    if (terminal->hidden_ != 0) length += appendText(sequence + length, "\x1b[?25l");
    writeAll(terminal->outputFd(), sequence, length);
}

}  // namespace platform::posix

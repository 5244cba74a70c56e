#pragma once
// Terminal bytes to PC key records: sequences are split off by shape (key_sequence.h) and
// named, in this order, by the terminal's quirks (key_quirks.h), the keys its terminfo entry
// names (terminfo_keys.h), the key table (pc_keys.h), and the entry's numbered function keys. An
// incomplete sequence is held until more bytes come or the wait for them is over: a lone ESC is the
// Esc key only when nothing follows it quickly.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "platform/terminal/key_quirks.h"
#include "platform/terminal/key_sequence.h"
#include "platform/terminal/terminfo_keys.h"

namespace platform::terminal {

struct KeyDecoderOptions {
    std::uint8_t erase = 0x7F;  // the terminal's erase character: the Backspace key
    bool utf8 = true;           // the locale names UTF-8 (key_sequence.h)
    TerminalKind kind = TerminalKind::other;
    // Sequences of the terminal's own description.
    DescribedKeys described;
    // Called for a typed character that code page 437 does not have, and for bytes that form no
    // character under a UTF-8 locale: the warning beep, as for a key without a meaning.
    std::function<void()> untypable;
};

class KeyDecoder {
  public:
    explicit KeyDecoder(KeyDecoderOptions options) : options_(std::move(options)) {}

    // Appends the keys of every complete sequence; an incomplete one at the end is held.
    void feed(std::string_view bytes, std::deque<KeyRecord>& keys);
    bool holding() const { return !held_.empty(); }
    // What is held ends inside a UTF-8 character, whose other bytes are still to come.
    bool holdingCharacter() const { return endsInsideCharacter(held_); }
    // The wait for the rest of a held sequence is over: it is taken as it stands.
    void endWait(std::deque<KeyRecord>& keys);
    // The terminal did not answer the position query in time: its late answer, CSI row ; col R,
    // is dropped instead of read as a key.
    void dropLateReply() { lateReplyExpected_ = true; }
    void clear() { held_.clear(); }

  private:
    void decode(bool final, std::deque<KeyRecord>& keys);
    std::optional<KeyRecord> keyOf(const KeySequence& sequence) const;

    KeyDecoderOptions options_;
    std::string held_;
    bool lateReplyExpected_ = false;
    // The bytes that come are the rest of a sequence too long for any key, dropped as they come.
    bool skippingRest_ = false;
};

}  // namespace platform::terminal

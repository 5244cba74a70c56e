#pragma once
// The keys a terminal's keyboard holds for the run, in the order they came: the records the
// terminal's bytes give through the key decoder, and the break as the Ctrl-Break record. A
// sequence not yet complete is held back until its rest comes or the wait for it is over. Free
// of any transport: each keyboard feeds it what its own source gives.

#include <deque>
#include <string_view>
#include <utility>

#include "platform/platform.h"
#include "platform/terminal/key_decoder.h"

namespace platform::terminal {

class KeyQueue {
  public:
    explicit KeyQueue(KeyDecoderOptions options) : decoder_(std::move(options)) {}

    void feed(std::string_view bytes) { decoder_.feed(bytes, keys_); }
    // A sequence is held, and within that a UTF-8 character cut short (key_decoder.h).
    bool holding() const { return decoder_.holding(); }
    bool holdingCharacter() const { return decoder_.holdingCharacter(); }
    // The wait for the rest of what is held is over: it is taken as it stands.
    void endWait() { decoder_.endWait(keys_); }
    void dropLateReply() { decoder_.dropLateReply(); }
    // The break comes after the keys typed before it.
    void addBreak();

    bool empty() const { return keys_.empty(); }
    // The first key; one is waiting.
    KeyRecord takeFront();
    // Drops the keys and what is held.
    void clear();

  private:
    KeyDecoder decoder_;
    std::deque<KeyRecord> keys_;
};

}  // namespace platform::terminal

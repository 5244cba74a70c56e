#pragma once
// A terminal's keyboard: its keys in a key queue, which the keyboard's transport fills while a
// key is waited for. What a read and a discard do is the same over every transport.

#include <utility>

#include "platform/platform.h"
#include "platform/terminal/key_queue.h"

namespace platform::terminal {

class Keyboard {
  public:
    virtual ~Keyboard() = default;
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    // Whether a key is waiting, waiting at most that long for one (Platform::restUntilKey:
    // without limit).
    virtual bool keyArrives(int milliseconds) = 0;
    // Waits for a key and takes it.
    KeyRecord readKey();
    // Drops the keys typed ahead: those in the queue, those the transport holds, and a break.
    void discardTypedKeys();

  protected:
    explicit Keyboard(KeyDecoderOptions options) : keys_(std::move(options)) {}
    KeyQueue& keys() { return keys_; }

  private:
    // Drops what the transport holds unread, and a break not yet taken.
    virtual void dropUnread() = 0;

    KeyQueue keys_;
};

}  // namespace platform::terminal

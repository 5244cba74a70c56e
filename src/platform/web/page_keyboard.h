#pragma once
// The keyboard of the page's terminal: the bytes its keys send, read as PC key records by the
// terminal key decoder, and the page's break key as the Ctrl-Break record. A wait suspends the
// program until the page has a key for it (page_calls.h): nothing runs while no key comes. The
// terminal sends every key whole, so no key waits for the rest of its sequence.

#include <deque>
#include <functional>

#include "platform/platform.h"
#include "platform/terminal/key_decoder.h"

namespace platform::web {

class PageKeyboard {
  public:
    // beforeWait runs before every wait: the output is shown first.
    PageKeyboard(terminal::KeyDecoderOptions options, std::function<void()> beforeWait)
        : decoder_(std::move(options)), beforeWait_(std::move(beforeWait)) {}

    // Whether a key is waiting, waiting at most that long for one (Platform::restUntilKey:
    // without limit).
    bool keyArrives(int milliseconds);
    KeyRecord readKey();
    void discardTypedKeys();

  private:
    // Takes what the page holds until a key comes, a bounded part at a time, so that a long
    // paste is decoded as the keys are read.
    void take();

    terminal::KeyDecoder decoder_;
    std::function<void()> beforeWait_;
    std::deque<KeyRecord> keys_;
};

}  // namespace platform::web

#pragma once
// The keyboard of the page's terminal: the bytes its keys send, read as PC key records by the
// terminal key decoder, and the page's break key as the Ctrl-Break record. A wait suspends the
// program until the page has a key for it (page_calls.h): nothing runs while no key comes.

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
    // without limit). A sequence cut short is completed or given up within the Esc wait.
    bool keyArrives(int milliseconds);
    KeyRecord readKey();
    void discardTypedKeys();

    // The page's terminal sends each key's sequence whole; the waits serve a lone ESC, which is
    // the Esc key only when nothing follows it soon, and a character split across events.
    static constexpr int escapeWaitMilliseconds = 30;
    static constexpr int characterWaitMilliseconds = 1000;

  private:
    // Takes what the page holds, a bounded share at a time so that a long paste is decoded
    // as it is read.
    void take();
    bool wait(int milliseconds);

    terminal::KeyDecoder decoder_;
    std::function<void()> beforeWait_;
    std::deque<KeyRecord> keys_;
};

}  // namespace platform::web

#pragma once
// The keyboard of the page's terminal: the bytes its keys send, read as PC key records through
// the key queue, and the page's break key as the Ctrl-Break record. A wait suspends the program
// until the page has a key for it (page_calls.h): nothing runs while no key comes. The terminal
// sends every key whole, so no key waits for the rest of its sequence.

#include <functional>

#include "platform/platform.h"
#include "platform/terminal/keyboard.h"

namespace platform::web {

class PageKeyboard final : public terminal::Keyboard {
  public:
    // beforeWait runs before every wait: the output is shown first.
    PageKeyboard(terminal::KeyDecoderOptions options, std::function<void()> beforeWait)
        : Keyboard(std::move(options)), beforeWait_(std::move(beforeWait)) {}

    bool keyArrives(int milliseconds) override;

  private:
    // Takes what the page holds until a key comes, a bounded part at a time, so that a long
    // paste is decoded as the keys are read.
    void take();
    void dropUnread() override;

    std::function<void()> beforeWait_;
};

}  // namespace platform::web

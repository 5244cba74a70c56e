#pragma once
// The terminal's keyboard: bytes read from the terminal as PC key records through the key
// queue, and a SIGINT sent to the process (break_signal.h) as the Ctrl-Break record. Waiting is
// done in the kernel (poll), never by spinning.

#include <functional>
#include <string_view>

#include "platform/platform.h"
#include "platform/terminal/keyboard.h"

namespace platform::posix {

class TerminalKeyboard final : public terminal::Keyboard {
  public:
    // beforeWait runs before every wait of a rest for a key: the output is written out first,
    // a beep the decoder gave included. A check without a rest writes nothing, so that
    // type-ahead is drawn in few writes.
    TerminalKeyboard(int input, terminal::KeyDecoderOptions options,
                     std::function<void()> beforeWait);

    // Bytes the terminal sent, read or before the keyboard was first asked.
    void feed(std::string_view bytes) { keys().feed(bytes); }
    void dropLateReply() { keys().dropLateReply(); }

    // Bytes that form no key count as none; a sequence cut short is completed or given up
    // within the Esc wait, a character cut short within the character wait.
    bool keyArrives(int milliseconds) override;

    // How long a lone ESC waits for the rest of a sequence before it is the Esc key.
    static constexpr int escapeWaitMilliseconds = 30;
    // How long a UTF-8 character cut short waits for each further byte before it is given up.
    // Unlike a lone ESC its lead byte is no key by itself, so the long wait delays nothing typed
    // on a UTF-8 terminal, and a slow link may split a character across packets far apart.
    static constexpr int characterWaitMilliseconds = 1000;

  private:
    bool receive(int timeout);
    void takeBreak();
    void dropUnread() override;

    int input_;
    std::function<void()> beforeWait_;
};

}  // namespace platform::posix

#include "platform/posix/terminal_modes.h"

#include <stdexcept>

namespace platform::posix {

TerminalModes::TerminalModes(int fd) : fd_(fd) {
    if (tcgetattr(fd_, &original_) != 0) throw std::runtime_error("not a terminal");
}

// A disabled erase character leaves Backspace at the usual 7Fh.
std::uint8_t TerminalModes::eraseCharacter() const {
    const cc_t erase = original_.c_cc[VERASE];
    return erase == 0 || erase == 0xFF ? 0x7F : erase;
}

void TerminalModes::setRaw(bool signalsFromKeys) {
    run_ = original_;
    run_.c_iflag &=
        ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
    run_.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    run_.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    if (signalsFromKeys) run_.c_lflag |= ISIG;
    run_.c_cflag = (run_.c_cflag & ~static_cast<tcflag_t>(CSIZE | PARENB)) | CS8;
    run_.c_cc[VMIN] = 1;
    run_.c_cc[VTIME] = 0;
    changed_ = 1;  // before the change: a signal during it gives the modes back
    tcsetattr(fd_, TCSADRAIN, &run_);
}

void TerminalModes::restore() {
    if (changed_ == 0) return;
    tcsetattr(fd_, TCSADRAIN, &original_);
    changed_ = 0;  // only now: a signal meanwhile gives the modes back itself
}

void TerminalModes::restoreFromSignal() const {
    if (changed_ != 0) tcsetattr(fd_, TCSADRAIN, &original_);
}

void TerminalModes::resumeFromSignal() const {
    if (changed_ != 0) tcsetattr(fd_, TCSADRAIN, &run_);
}

}  // namespace platform::posix

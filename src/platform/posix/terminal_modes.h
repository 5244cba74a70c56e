#pragma once
// The terminal's modes for the run: raw input and output, taken once the run starts and given
// back as they were found. The owner gives back only what it changed.

#include <termios.h>

#include <csignal>
#include <cstdint>

namespace platform::posix {

class TerminalModes {
  public:
    // Reads the modes found, changing nothing yet; throws when fd is not a terminal.
    explicit TerminalModes(int fd);
    ~TerminalModes() { restore(); }
    TerminalModes(const TerminalModes&) = delete;
    TerminalModes& operator=(const TerminalModes&) = delete;

    bool signalsFromKeysAtStart() const { return (original_.c_lflag & ISIG) != 0; }
    // The terminal's erase character, which Backspace sends.
    std::uint8_t eraseCharacter() const;

    // Raw mode: every key reaches the program at once, unechoed, and output is sent as it is.
    // Ctrl-C and the other signal keys send their signals only when asked.
    void setRaw(bool signalsFromKeys);
    // The modes found at start again. Done once; later calls do nothing.
    void restore();

    // The signal path, async-signal-safe: the modes found before a stop or at the end, and
    // the run's again after a continue.
    void restoreFromSignal() const;
    void resumeFromSignal() const;

  private:
    int fd_;
    termios original_{};
    termios run_{};
    volatile std::sig_atomic_t changed_ = 0;
};

}  // namespace platform::posix

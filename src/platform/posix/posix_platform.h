#pragma once
// The real machine: the terminal as screen and keyboard, file descriptors 0 and 1 as the
// standard streams, the process environment and exit.

#include <memory>

#include "platform/platform.h"
#include "platform/posix/descriptor_sink.h"
#include "platform/posix/standard_input.h"
#include "platform/posix/terminal.h"
#include "platform/terminal/output_buffer.h"
#include "platform/terminal/terminal_platform.h"

namespace platform::posix {

class PosixPlatform final : public terminal::TerminalPlatform {
  public:
    // environment: the entries the process was started with.
    explicit PosixPlatform(const char* const* environment);
    ~PosixPlatform() override;

    void pause(int milliseconds) override;

    bool isConsole(StandardHandle handle) override;
    std::optional<std::uint8_t> readStandardInput() override;

    // The setting found at start, which the end gives back. Until the run switches it, the
    // terminal behaves as with it off: Ctrl-C is a key and a SIGINT waits for the next read.
    bool breakChecking() override { return breakChecking_; }
    void setBreakChecking(bool on) override;
    // There is no DOS version here: the one reported passes every check of the run time.
    Version version() override { return {7, 10}; }
    [[noreturn]] void endProcess(int exitCode) override;
    // The status of a run whose standard output could not be written.
    static constexpr int lostOutputExitCode = 1;

  protected:
    const char* const* environment() override { return environment_; }
    void writeRedirectedOutput(std::string_view bytes) override;
    terminal::TerminalDevice* terminalDevice() override { return terminal_.get(); }
    void restWithoutKeyboard(int milliseconds) override;

  private:
    void flushAll();
    // What the run changed outside the process, given back at its end: the input read ahead,
    // the output held, the terminal.
    void giveBack();

    const char* const* environment_;
    const bool inputIsTerminal_;
    const bool outputIsTerminal_;
    std::unique_ptr<Terminal> terminal_;  // null when neither standard stream is a terminal
    DescriptorSink standardOutputSink_{1};
    terminal::OutputBuffer standardOutput_{standardOutputSink_};
    StandardInput standardInput_{[this] { flushAll(); }};
    bool breakChecking_ = true;
};

}  // namespace platform::posix

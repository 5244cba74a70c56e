#pragma once
// A web page as the machine: its terminal as screen and keyboard (page_terminal.h), the
// standard streams as the terminal or, in a redirected run, the page's bytes, the page's
// settings as the environment, the end of the run told to the page.

#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/terminal/output_buffer.h"
#include "platform/terminal/terminal_platform.h"
#include "platform/web/page_calls.h"
#include "platform/web/page_sinks.h"
#include "platform/web/page_terminal.h"

namespace platform::web {

class WebPlatform final : public terminal::TerminalPlatform {
  public:
    WebPlatform();

    void pause(int milliseconds) override;

    bool isConsole(StandardHandle) override { return terminal_ != nullptr; }
    std::optional<std::uint8_t> readStandardInput() override;

    // The page's break key is a key, whatever the setting: there is no signal to send.
    bool breakChecking() override { return breakChecking_; }
    void setBreakChecking(bool on) override { breakChecking_ = on; }
    // There is no DOS version here: the one reported passes every check of the run time.
    Version version() override { return {7, 10}; }
    [[noreturn]] void endProcess(int exitCode) override;

  protected:
    const char* const* environment() override { return environment_.data(); }
    void writeRedirectedOutput(std::string_view bytes) override { standardOutput_.append(bytes); }
    terminal::TerminalDevice* terminalDevice() override { return terminal_.get(); }
    // Without a terminal both streams are redirected: the run waits for no key.
    void restWithoutKeyboard(int) override {}

  private:
    std::string entries_;
    std::vector<const char*> environment_;
    std::unique_ptr<PageTerminal> terminal_;  // null in a redirected run
    std::string input_;                       // a redirected run's standard input
    std::size_t inputRead_ = 0;
    OutputSink outputSink_;
    terminal::OutputBuffer standardOutput_{outputSink_};
    bool breakChecking_ = true;
};

}  // namespace platform::web

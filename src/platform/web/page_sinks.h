#pragma once
// Where the page's bytes go: the screen's to its terminal, a redirected standard output's to
// the page, which collects them.

#include "platform/terminal/byte_sink.h"
#include "platform/web/page_calls.h"

namespace platform::web {

class TerminalSink final : public terminal::ByteSink {
  public:
    void write(const char* bytes, std::size_t count) override { showOnTerminal(bytes, count); }
};

class OutputSink final : public terminal::ByteSink {
  public:
    void write(const char* bytes, std::size_t count) override { writeToOutput(bytes, count); }
};

}  // namespace platform::web

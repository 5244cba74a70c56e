#pragma once
// The report writer of the fatal report, the break report and the error wait: characters go
// one at a time through the platform's direct console output, which follows the redirection
// of standard output, not through the print items.

#include <cstdint>
#include <string_view>

#include "console/output/console.h"
#include "platform/platform.h"

namespace runtime {

class ReportWriter {
  public:
    ReportWriter(platform::Platform& platform, console::Console& console);

    void text(std::string_view text);
    // The catalogue's text for the key, "Unprintable error" when it has none.
    void message(std::uint16_t key);
    // CR LF; the console's cursor follows to column 1 of the next row without scrolling,
    // since the platform's output scrolls the screen by itself.
    void lineEnd();

  private:
    platform::Platform& platform_;
    console::Console& console_;
};

}  // namespace runtime

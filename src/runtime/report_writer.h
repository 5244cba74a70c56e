#pragma once
// The report writer of the fatal report, the break report and the error wait: not through the
// print items. On the screen the characters go through the console's own cells and line ends,
// so that its cursor, the text window's scroll and the terminal agree and the cursor stands
// after the report at the end; row H keeps what it shows. Redirected, and before the console
// is set up, they go one at a time through the platform's direct console output, which follows
// the redirection of standard output, and the console's cursor stays where the screen has it.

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
    // CR LF; on the screen the console's line end, which scrolls the text window on its
    // bottom row.
    void lineEnd();

  private:
    void put(std::uint8_t character);

    platform::Platform& platform_;
    console::Console& console_;
};

}  // namespace runtime

#pragma once
// The console's own line editor: collects one line of at most 255 characters, shown on the
// screen while it is typed, and returns when Enter is pressed.

#include <cstdint>

#include "console/output/console.h"
#include "platform/platform.h"
#include "runtime/redirection_flags.h"

namespace console {

// The typed line: 0 to 255 characters followed by a 0 byte.
struct LineBuffer {
    static constexpr int capacity = 255;
    char text[capacity + 1] = {};
    int length = 0;
};

class LineEntry {
  public:
    LineEntry(Console& console, platform::Platform& platform,
              const runtime::RedirectionFlags& redirection);

    // One entry. At the end of redirected input it raises error 62 "Input past end of file";
    // on the break key it raises runtime::breakKey after moving to the end of the text.
    const LineBuffer& enter();

  private:
    Console& console_;
    platform::Platform& platform_;
    const runtime::RedirectionFlags& redirection_;
    LineBuffer line_;
};

}  // namespace console

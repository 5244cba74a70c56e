// Temporary stand-in for the line editor: bytes up to a carriage return, each echoed as typed.
#include "console/input/line_entry.h"
#include "runtime/run_time_error.h"

namespace console {

LineEntry::LineEntry(Console& console, platform::Platform& platform,
                     const runtime::RedirectionFlags& redirection)
    : console_(console), platform_(platform), redirection_(redirection) {}

const LineBuffer& LineEntry::enter() {
    line_ = {};
    for (;;) {
        const auto byte = redirection_.input ? platform_.readStandardInput()
                                             : std::optional(platform_.readKey().character);
        if (!byte) runtime::raiseError(runtime::inputPastEndOfFile);
        if (*byte == '\r') return line_;
        if (*byte == 3) runtime::raiseError(runtime::breakKey);
        if (line_.length == LineBuffer::capacity || *byte == '\n') continue;
        line_.text[line_.length++] = static_cast<char>(*byte);
        console_.put(*byte);
    }
}

}  // namespace console

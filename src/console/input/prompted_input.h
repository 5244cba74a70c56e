#pragma once
// The prompted input: the prompt and "? ", one typed line, and its conversion into the
// requested numbers, asked again with "Redo from start" until a line converts cleanly. The
// destinations are written only after the whole line has been accepted.

#include <span>
#include <string_view>

#include "console/input/line_entry.h"
#include "console/output/console.h"
#include "numeric/arithmetic.h"
#include "platform/platform.h"
#include "platform/redirection_flags.h"

namespace console {

struct InputRequest {
    std::string_view prompt;
    bool noQuestionMark = false;  // no "?" and blank after the prompt
    bool keepLine = false;        // no line end after the typed line
};

class PromptedInput {
  public:
    PromptedInput(Console& console, platform::Platform& platform,
                  const platform::RedirectionFlags& redirection, numeric::Arithmetic& arithmetic);

    // One double item per destination, in order, separated by "," on the line.
    void ask(const InputRequest& request, std::span<double* const> destinations);

  private:
    void writeCharacters(std::string_view text);
    void endTypedLine(const InputRequest& request);
    bool convertLine(const LineBuffer& line, std::span<double> held);

    Console& console_;
    const platform::RedirectionFlags& redirection_;
    numeric::Arithmetic& arithmetic_;
    LineEntry lineEntry_;
};

}  // namespace console

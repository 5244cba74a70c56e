#pragma once
// The key poll: tells without waiting whether a key was pressed and, if so, consumes it and
// returns it as a key text: empty, one character, or the character 0 and a scan code.

#include <optional>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "platform/redirection_flags.h"

namespace console {

using KeyText = std::string;

// With standard input redirected it reads one byte; at the end of the input it gives nothing,
// and the program ends by the normal end.
std::optional<KeyText> keyPoll(platform::Platform& platform,
                               const platform::RedirectionFlags& redirection);

// Byte by byte as unsigned codes over the common length, then the shorter is the lesser:
// negative, 0 or positive.
int compareTexts(std::string_view a, std::string_view b);

}  // namespace console

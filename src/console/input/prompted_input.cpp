#include "console/input/prompted_input.h"

#include <vector>

#include "console/input/number_conversion.h"
#include "errors/message_catalogue.h"
#include "errors/run_time_error.h"

namespace console {

PromptedInput::PromptedInput(Console& console, platform::Platform& platform,
                             const platform::RedirectionFlags& redirection,
                             numeric::Arithmetic& arithmetic)
    : console_(console),
      redirection_(redirection),
      arithmetic_(arithmetic),
      lineEntry_(console, platform, redirection) {}

void PromptedInput::ask(const InputRequest& request, std::span<double* const> destinations) {
    std::vector<double> held(destinations.size());
    for (;;) {
        writeCharacters(request.prompt);
        if (!request.noQuestionMark) writeCharacters("? ");
        const LineBuffer& line = lineEntry_.enter();
        endTypedLine(request);
        if (convertLine(line, held)) break;
        console_.lineEnd();
        writeCharacters(*errors::findMessage(errors::message::redoFromStart));
        console_.lineEnd();
    }
    for (std::size_t item = 0; item < held.size(); ++item) *destinations[item] = held[item];
}

// Straight through the console character output: the fit rule of the print items does not
// apply, so a long prompt simply wraps.
void PromptedInput::writeCharacters(std::string_view text) {
    for (char character : text) console_.put(static_cast<std::uint8_t>(character));
}

// With standard output redirected, the screen showed the echo of a line typed on the
// console: it moves to a new row as well.
void PromptedInput::endTypedLine(const InputRequest& request) {
    if (request.keepLine) return;
    console_.lineEnd();
    if (redirection_.output && !redirection_.input) console_.screenLineEnd();
}

// Every item but the last must end at ",", the last at the end of the line. An error raised
// while an item converts is caught here: its message is written and the line is refused.
bool PromptedInput::convertLine(const LineBuffer& line, std::span<double> held) {
    std::size_t position = 0;
    for (std::size_t item = 0; item < held.size(); ++item) {
        ConvertedNumber number;
        const std::uint16_t error = errors::errorCodeRaisedBy(
            [&] { number = convertNumber(arithmetic_, line.text, position); });
        if (error != 0) {
            console_.lineEnd();
            if (auto message = errors::findMessage(errors::messageKey(error))) {
                writeCharacters(*message);
            }
            return false;
        }
        held[item] = number.value;
        const bool last = item + 1 == held.size();
        if (number.terminator != (last ? 0 : ',')) return false;
        position = number.end;
    }
    return true;
}

}  // namespace console

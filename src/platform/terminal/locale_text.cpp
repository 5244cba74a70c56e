#include "platform/terminal/locale_text.h"

#include "platform/code_page_437.h"
#include "platform/terminal/key_sequence.h"

namespace platform::terminal {

std::string codePageText(std::string_view text, bool utf8) {
    std::string codes;
    while (!text.empty()) {
        std::size_t length = 1;
        if (static_cast<unsigned char>(text[0]) < 0x80) {
            codes += text[0];
        } else {
            KeySequence sequence;
            length = scanKeySequence(text, utf8, true, sequence);
            const auto code = sequence.kind == KeySequence::Kind::character
                                  ? codeForTypedCharacter(sequence.point)
                                  : std::nullopt;
            if (code) {
                codes += static_cast<char>(*code);
            } else {
                codes += text.substr(0, length);
            }
        }
        text.remove_prefix(length);
    }
    return codes;
}

}  // namespace platform::terminal

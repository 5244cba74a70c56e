/*
 * Converts text to code page 437 codes and writes them at the screen's cursor. codePageText marks
 * the codes that must appear as glyphs though they lie in the control range, and writeShownText
 * picks the teletype function by that mark.
 */
#include "platform/terminal/locale_text.h"

#include "platform/code_page_437.h"
#include "platform/teletype.h"
#include "platform/terminal/key_sequence.h"

namespace platform::terminal {

namespace {

bool isControl(std::uint8_t code) {
    return code < 0x20 || code == 0x7F;
}

}  // namespace

std::vector<ShownCharacter> codePageText(std::string_view text, bool utf8) {
    std::vector<ShownCharacter> shown;
    while (!text.empty()) {
        const auto first = static_cast<std::uint8_t>(text[0]);
        std::size_t length = 1;
        if (first < 0x80) {
            shown.push_back({first, false});
        } else {
            KeySequence sequence;
            // The text is complete, so final is true: a character cut short at the end still gives
            // a length above 0, and the loop advances.
            length = scanKeySequence(text, utf8, true, sequence);
            if (sequence.kind != KeySequence::Kind::character) {
                // These bytes are all 80h or above, so none can act as a control.
                for (char byte : text.substr(0, length))
                    shown.push_back({static_cast<std::uint8_t>(byte), false});
            } else if (const auto code = codeShowing(sequence.point)) {
                shown.push_back({*code, isControl(*code)});
            } else {
                shown.push_back({'?', false});
            }
        }
        text.remove_prefix(length);
    }
    return shown;
}

void writeShownText(Platform& screen, std::string_view text, bool utf8) {
    for (const ShownCharacter shown : codePageText(text, utf8)) {
        const char code = static_cast<char>(shown.code);
        (shown.glyph ? teletypeWriteGlyphs : teletypeWrite)(screen, {&code, 1});
    }
}

}  // namespace platform::terminal

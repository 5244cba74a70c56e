/*
 * Copies the process's environment block into strings of code page 437 and builds a null-ended
 * pointer list over them. Each code point gives one character, so a surrogate pair becomes one,
 * not two.
 */
#include "platform/windows/environment_text.h"

#include <windows.h>

#include "platform/code_page_437.h"

namespace platform::windows {

namespace {

bool isHigh(wchar_t unit) {
    return unit >= 0xD800 && unit < 0xDC00;
}

bool isLow(wchar_t unit) {
    return unit >= 0xDC00 && unit < 0xE000;
}

// The code point that starts at `at`, which moves past it.
char32_t nextPoint(std::wstring_view text, std::size_t& at) {
    const char32_t unit = text[at++];
    if (isHigh(static_cast<wchar_t>(unit)) && at < text.size() && isLow(text[at])) {
        // For example, D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
        return 0x10000 + ((unit - 0xD800) << 10) + (text[at++] - 0xDC00);
    }
    return unit;
}

}  // namespace

std::string codePage437Text(std::wstring_view text) {
    std::string characters;
    for (std::size_t at = 0; at < text.size();) {
        const char32_t point = nextPoint(text, at);
        if (point < 0x80) {
            characters += static_cast<char>(point);
        } else {
            characters += static_cast<char>(codeForTypedCharacter(point).value_or('?'));
        }
    }
    return characters;
}

Environment::Environment() {
    wchar_t* block = GetEnvironmentStringsW();
    for (const wchar_t* entry = block; entry != nullptr && *entry != L'\0';) {
        const std::wstring_view wide(entry);
        texts_.push_back(codePage437Text(wide));
        // Steps over the entry's terminator; an empty entry there ends the block.
        entry += wide.size() + 1;
    }
    if (block != nullptr) FreeEnvironmentStringsW(block);
    // Pointers are taken only once texts_ is complete, since its growth can move the strings and
    // leave earlier pointers dangling.
    for (const std::string& text : texts_) pointers_.push_back(text.c_str());
    pointers_.push_back(nullptr);
}

}  // namespace platform::windows

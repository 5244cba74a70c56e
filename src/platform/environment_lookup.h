#pragma once
// The one reader of an environment block of entries "NAME=value", ended by a null pointer.

#include <string_view>

namespace platform {

// The value, or null when the name is not set.
inline const char* lookUpEnvironment(const char* const* environment, std::string_view name) {
    for (const char* const* entry = environment; entry != nullptr && *entry != nullptr; ++entry) {
        const std::string_view text(*entry);
        if (text.size() > name.size() && text.starts_with(name) && text[name.size()] == '=') {
            return *entry + name.size() + 1;
        }
    }
    return nullptr;
}

}  // namespace platform

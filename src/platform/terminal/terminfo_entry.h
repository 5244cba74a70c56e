#pragma once
// A compiled terminfo entry, as the terminfo library stores it: the standard capabilities in
// the legacy or the extended-number format, and the extended (user-defined) ones after them.

#include <optional>
#include <string_view>

namespace platform::terminal {

class TerminfoEntry {
  public:
    // Reads nothing from bytes that are not an entry, or are cut short.
    explicit TerminfoEntry(std::string_view bytes);

    // The standard string capability of that index, when the entry has it.
    std::optional<std::string_view> string(int index) const;
    // Whether the entry gives a value to the extended string capability of that name.
    bool hasExtendedString(std::string_view name) const;

  private:
    // A run of capabilities: the offsets of count items, then the table they point into.
    struct Part {
        std::size_t offsets;
        std::string_view table;
        int count;
        int offset(std::string_view bytes, int item) const;
    };
    std::optional<Part> readPart(std::size_t booleansAt, int booleans, int numbers, int offsetCount,
                                 int tableSize) const;

    std::string_view bytes_;
    bool wide_ = false;  // numbers of 4 bytes, not 2
    std::optional<Part> standard_;
    // The extended offsets: those of the string values, then of every capability's name.
    std::optional<Part> extended_;
    int extendedStrings_ = 0;
};

}  // namespace platform::terminal

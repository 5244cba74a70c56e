// The compiled format: a header of six 16-bit little-endian counts, the names, the booleans,
// the numbers (on an even byte), the offsets of the strings and their table. The extended part
// follows on an even byte: five counts, its booleans, numbers (on an even byte) and string
// offsets, then the offsets of every capability's name; its table holds the string values,
// then the names.
#include "platform/terminal/terminfo_entry.h"

#include <cstdint>

namespace platform::terminal {

namespace {

constexpr int legacyMagic = 0432, extendedNumbersMagic = 01036;

int littleEndian16(std::string_view bytes, std::size_t at) {
    const auto low = static_cast<unsigned char>(bytes[at]);
    const auto high = static_cast<unsigned char>(bytes[at + 1]);
    return static_cast<std::int16_t>(low | (high << 8));
}

// The text that starts at offset in the table, up to its NUL.
std::optional<std::string_view> textAt(std::string_view table, int offset) {
    if (offset < 0 || static_cast<std::size_t>(offset) >= table.size()) return std::nullopt;
    const std::string_view text = table.substr(static_cast<std::size_t>(offset));
    return text.substr(0, text.find('\0'));
}

}  // namespace

// The booleans at booleansAt, the numbers on the next even byte, then the offsets and the
// table; nothing when they do not fit in the bytes.
std::optional<TerminfoEntry::Part> TerminfoEntry::readPart(std::size_t booleansAt, int booleans,
                                                           int numbers, int offsetCount,
                                                           int tableSize) const {
    if (booleans < 0 || numbers < 0 || offsetCount < 0 || tableSize < 0) return std::nullopt;
    std::size_t offsets = booleansAt + static_cast<std::size_t>(booleans);
    offsets += offsets % 2;
    offsets += static_cast<std::size_t>(numbers) * (wide_ ? 4 : 2);
    const std::size_t table = offsets + 2 * static_cast<std::size_t>(offsetCount);
    if (table + static_cast<std::size_t>(tableSize) > bytes_.size()) return std::nullopt;
    return Part{offsets, bytes_.substr(table, static_cast<std::size_t>(tableSize)), offsetCount};
}

int TerminfoEntry::Part::offset(std::string_view bytes, int item) const {
    return littleEndian16(bytes, offsets + 2 * static_cast<std::size_t>(item));
}

TerminfoEntry::TerminfoEntry(std::string_view bytes) : bytes_(bytes) {
    if (bytes.size() < 12) return;
    const int magic = littleEndian16(bytes, 0);
    if (magic != legacyMagic && magic != extendedNumbersMagic) return;
    wide_ = magic == extendedNumbersMagic;
    const int namesSize = littleEndian16(bytes, 2);
    if (namesSize < 0) return;
    standard_ =
        readPart(12 + static_cast<std::size_t>(namesSize), littleEndian16(bytes, 4),
                 littleEndian16(bytes, 6), littleEndian16(bytes, 8), littleEndian16(bytes, 10));
    if (!standard_) return;
    std::size_t at =
        static_cast<std::size_t>(standard_->table.data() - bytes.data()) + standard_->table.size();
    at += at % 2;
    if (at + 10 > bytes.size()) return;
    // The fourth count, of the values and names that are there, is not needed.
    const int booleans = littleEndian16(bytes, at), numbers = littleEndian16(bytes, at + 2),
              strings = littleEndian16(bytes, at + 4);
    extendedStrings_ = strings;
    extended_ = readPart(at + 10, booleans, numbers, strings + booleans + numbers + strings,
                         littleEndian16(bytes, at + 8));
}

std::optional<std::string_view> TerminfoEntry::string(int index) const {
    if (!standard_ || index < 0 || index >= standard_->count) return std::nullopt;
    return textAt(standard_->table, standard_->offset(bytes_, index));
}

// The names follow the values in the table: their offsets count from just past the last value
// that is there. The string capabilities are the last of the names.
bool TerminfoEntry::hasExtendedString(std::string_view name) const {
    if (!extended_ || extendedStrings_ <= 0) return false;
    auto offset = [this](int item) { return extended_->offset(bytes_, item); };
    const std::string_view table = extended_->table;
    std::size_t namesStart = 0;
    for (int value = extendedStrings_ - 1; value >= 0; --value) {
        if (const auto text = textAt(table, offset(value))) {
            namesStart = static_cast<std::size_t>(offset(value)) + text->size() + 1;
            break;
        }
    }
    if (namesStart > table.size()) return false;
    const std::string_view names = table.substr(namesStart);
    const int firstString = extended_->count - extendedStrings_;
    for (int value = 0; value < extendedStrings_; ++value) {
        if (textAt(names, offset(firstString + value)) == name) {
            return textAt(table, offset(value)).has_value();
        }
    }
    return false;
}

}  // namespace platform::terminal

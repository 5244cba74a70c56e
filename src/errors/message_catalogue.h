#pragma once
// The message catalogue: the texts of the run-time errors and of the run time's own reports,
// found by a 16-bit message key.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace errors {

// A numbered error (1..255) has the key 1000h + its number; every other code is its own key.
constexpr std::uint16_t messageKey(std::uint16_t code) {
    return code < 256 ? static_cast<std::uint16_t>(0x1000 + code) : code;
}

// The run time's own reports; the texts of the errors are found by messageKey(code).
namespace message {
inline constexpr std::uint16_t redoFromStart = 0x8000;
inline constexpr std::uint16_t hitAnyKey = 0x8007;
inline constexpr std::uint16_t in = 0x8008;
inline constexpr std::uint16_t module = 0x800B;
inline constexpr std::uint16_t atAddress = 0x800C;
}  // namespace message

// The catalogue's text for the key; nothing when it holds no record for it.
std::optional<std::string_view> findMessage(std::uint16_t key);

// The reports' rule: a key without a record is written as "Unprintable error".
std::string_view messageOrUnprintable(std::uint16_t key);

// The stored form: the marker "<<FMSG>>", records of the key (low byte first), the text and a
// 0 byte, and the end key FFFFh.
std::span<const std::uint8_t> storedCatalogue();

}  // namespace errors

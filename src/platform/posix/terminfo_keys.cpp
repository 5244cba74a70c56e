#include "platform/posix/terminfo_keys.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/posix/terminfo_entry.h"

namespace platform::posix {

namespace {

// Indexes of the key capabilities among the entry's strings, with the PC key of each.
std::vector<std::pair<int, KeyRecord>> keyCapabilities() {
    std::vector<std::pair<int, KeyRecord>> capabilities = {
        {59, {0x53, 0}},   // kdch1
        {61, {0x50, 0}},   // kcud1
        {66, {0x3B, 0}},   // kf1
        {67, {0x44, 0}},   // kf10
        {76, {0x47, 0}},   // khome
        {77, {0x52, 0}},   // kich1
        {79, {0x4B, 0}},   // kcub1
        {81, {0x51, 0}},   // knp
        {82, {0x49, 0}},   // kpp
        {83, {0x4D, 0}},   // kcuf1
        {87, {0x48, 0}},   // kcuu1
        {148, {0x0F, 0}},  // kcbt
        {164, {0x4F, 0}},  // kend
        {216, {0x85, 0}},  // kf11
        {217, {0x86, 0}},  // kf12
    };
    for (int i = 0; i < 8; ++i) {
        capabilities.push_back({68 + i, {static_cast<std::uint8_t>(0x3C + i), 0}});  // kf2..kf9
    }
    // kf13..kf24 are F1..F12 with Shift, kf25..kf36 with Ctrl, kf49..kf60 with Alt.
    constexpr std::pair<int, std::uint8_t> banks[] = {{218, 0x54}, {230, 0x5E}, {254, 0x68}};
    for (auto [first, scan] : banks) {
        for (int i = 0; i < 10; ++i) {
            capabilities.push_back({first + i, {static_cast<std::uint8_t>(scan + i), 0}});
        }
    }
    constexpr std::pair<int, std::uint8_t> elevenTwelve[] = {{228, 0x87}, {240, 0x89}, {264, 0x8B}};
    for (auto [first, scan] : elevenTwelve) {
        capabilities.push_back({first, {scan, 0}});
        capabilities.push_back({first + 1, {static_cast<std::uint8_t>(scan + 1), 0}});
    }
    return capabilities;
}

}  // namespace

DescribedKeys keysOfTerminfoEntry(std::string_view entry) {
    const TerminfoEntry read(entry);
    DescribedKeys keys;
    for (const auto& [index, key] : keyCapabilities()) {
        const std::optional<std::string_view> sequence = read.string(index);
        // Single bytes are ordinary keys; the erase character is taken from the terminal.
        if (sequence && sequence->size() > 1 && (*sequence)[0] == 0x1B) {
            keys.emplace(*sequence, key);
        }
    }
    return keys;
}

}  // namespace platform::posix

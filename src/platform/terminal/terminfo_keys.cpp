#include "platform/terminal/terminfo_keys.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/pc_key_codes.h"
#include "platform/terminal/key_sequence.h"
#include "platform/terminal/terminfo_entry.h"

namespace platform::terminal {

namespace {

namespace scan = pc::scan;

constexpr int kf13Index = 218;  // the first of the numbered function keys

// Indexes of the key capabilities among the entry's strings, with the PC key of each. The
// first capability of a sequence is the one kept.
std::vector<std::pair<int, KeyRecord>> keyCapabilities() {
    std::vector<std::pair<int, KeyRecord>> capabilities = {
        {59, {scan::del, 0}},       // kdch1
        {61, {scan::down, 0}},      // kcud1
        {66, {scan::f1, 0}},        // kf1
        {67, {scan::f10, 0}},       // kf10
        {76, {scan::home, 0}},      // khome
        {77, {scan::insert, 0}},    // kich1
        {79, {scan::left, 0}},      // kcub1
        {81, {scan::pageDown, 0}},  // knp
        {82, {scan::pageUp, 0}},    // kpp
        {83, {scan::right, 0}},     // kcuf1
        {87, {scan::up, 0}},        // kcuu1
        {148, {scan::tab, 0}},      // kcbt
        {164, {scan::end, 0}},      // kend
        {216, {scan::f11, 0}},      // kf11
        {217, {scan::f12, 0}},      // kf12
    };
    auto keys = [&](int first, int firstScan, int count) {
        for (int i = 0; i < count; ++i) {
            capabilities.push_back({first + i, {static_cast<std::uint8_t>(firstScan + i), 0}});
        }
    };
    keys(68, scan::f1 + 1, 8);  // kf2..kf9
    // kf13..kf24 are F1..F12 with Shift, kf25..kf36 with Ctrl, kf49..kf60 with Alt.
    keys(218, scan::shiftF1, 10);
    keys(230, scan::ctrlF1, 10);
    keys(254, scan::altF1, 10);
    keys(228, scan::shiftF11, 2);
    keys(240, scan::ctrlF11, 2);
    keys(264, scan::altF11, 2);
    return capabilities;
}

}  // namespace

DescribedKeys keysOfTerminfoEntry(const TerminfoEntry& entry) {
    DescribedKeys keys;
    for (const auto& [index, key] : keyCapabilities()) {
        const std::optional<std::string_view> sequence = entry.string(index);
        // Single bytes are ordinary keys; the erase character is taken from the terminal. A
        // string as long as no key is would be taken only when it came in one read.
        if (sequence && sequence->size() > 1 && sequence->size() < longestKeySequence &&
            (*sequence)[0] == 0x1B) {
            (index >= kf13Index ? keys.numbered : keys.named).emplace(*sequence, key);
        }
    }
    return keys;
}

}  // namespace platform::terminal

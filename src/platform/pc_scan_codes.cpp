/*
 * Builds scan code tables at compile time and answers lookups from them. One table holds four
 * codes per named key, for the plain, Shift, Ctrl and Alt states; another is indexed by ASCII code
 * and takes its letters from the table that letterScanCode reads directly. The tables are
 * constant, so calls may come in any order.
 */
#include "platform/pc_scan_codes.h"

#include <array>
#include <utility>

namespace platform::pc {

namespace {

struct ScanCodes {
    std::uint8_t plain, shift, ctrl, alt;
};

constexpr std::array<ScanCodes, namedKeyCount> makeNamedScans() {
    std::array<ScanCodes, namedKeyCount> scans{};
    scans[up] = {0x48, 0x48, 0x8D, 0x98};
    scans[down] = {0x50, 0x50, 0x91, 0xA0};
    scans[left] = {0x4B, 0x4B, 0x73, 0x9B};
    scans[right] = {0x4D, 0x4D, 0x74, 0x9D};
    scans[home] = {0x47, 0x47, 0x77, 0x97};
    scans[end] = {0x4F, 0x4F, 0x75, 0x9F};
    scans[insert] = {0x52, 0x52, 0x92, 0xA2};
    scans[del] = {0x53, 0x53, 0x93, 0xA3};
    scans[pageUp] = {0x49, 0x49, 0x84, 0x99};
    scans[pageDown] = {0x51, 0x51, 0x76, 0xA1};
    for (int i = 0; i < 10; ++i) {
        const auto n = static_cast<std::uint8_t>(i);
        // F1 to F10 run consecutively in each state: F10 has i = 9, which gives 44h plain, 5Dh
        // with Shift, 67h with Ctrl and 71h with Alt.
        scans[f1 + i] = {static_cast<std::uint8_t>(0x3B + n), static_cast<std::uint8_t>(0x54 + n),
                         static_cast<std::uint8_t>(0x5E + n), static_cast<std::uint8_t>(0x68 + n)};
    }
    scans[f1 + 10] = {0x85, 0x87, 0x89, 0x8B};
    scans[f1 + 11] = {0x86, 0x88, 0x8A, 0x8C};
    return scans;
}

constexpr std::array<ScanCodes, namedKeyCount> namedScans = makeNamedScans();

constexpr std::uint8_t letterScans[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                          0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                          0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};

constexpr std::array<std::uint8_t, 128> makeAsciiScans() {
    std::array<std::uint8_t, 128> scans{};
    for (int i = 0; i < 26; ++i) scans['a' + i] = scans['A' + i] = letterScans[i];
    constexpr char row[] = "1234567890-=";
    constexpr char shifted[] = "!@#$%^&*()_+";
    // Twelve steps stop before the terminating null. Position 9 gives '0' and '(' + 1, that is
    // ')', the code 0Bh.
    for (int i = 0; i < 12; ++i) {
        scans[static_cast<std::size_t>(row[i])] = scans[static_cast<std::size_t>(shifted[i])] =
            static_cast<std::uint8_t>(0x02 + i);
    }
    // Each string holds the plain and the shifted character of one key. The space is doubled
    // because pair[1] of a single one would be the terminator, and entry 0 would get its code.
    constexpr std::pair<const char*, std::uint8_t> others[] = {
        {"[{", 0x1A},  {"]}", 0x1B}, {";:", 0x27}, {"'\"", 0x28}, {"`~", 0x29},
        {"\\|", 0x2B}, {",<", 0x33}, {".>", 0x34}, {"/?", 0x35},  {"  ", 0x39}};
    for (auto [pair, scan] : others) {
        scans[static_cast<std::size_t>(pair[0])] = scans[static_cast<std::size_t>(pair[1])] = scan;
    }
    return scans;
}

constexpr std::array<std::uint8_t, 128> asciiScans = makeAsciiScans();

}  // namespace

KeyRecord namedKey(int key, int modifiers) {
    const ScanCodes& scans = namedScans[static_cast<std::size_t>(key)];
    // One state wins: left with Ctrl and Alt gives 9Bh, the Alt code.
    const std::uint8_t scan = (modifiers & altBit)     ? scans.alt
                              : (modifiers & ctrlBit)  ? scans.ctrl
                              : (modifiers & shiftBit) ? scans.shift
                                                       : scans.plain;
    return {scan, 0};
}

std::uint8_t letterScanCode(int letter) {
    return letterScans[letter];
}

std::uint8_t asciiScanCode(char32_t point) {
    return point < asciiScans.size() ? asciiScans[point] : 0;
}

}  // namespace platform::pc

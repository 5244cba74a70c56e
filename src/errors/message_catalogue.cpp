/*
 * Packs the message table into one byte array at compile time and answers lookups by walking that
 * array, not the table. The size is computed first because it is part of the array's type. A
 * lookup steps through the records in table order until the key or the end key turns up, so the
 * first of two equal keys would win.
 */
#include "errors/message_catalogue.h"

#include <array>

#include "errors/run_time_error.h"

namespace errors {

namespace {

struct Record {
    std::uint16_t key;
    std::string_view text;
};

constexpr Record records[] = {
    {messageKey(illegalFunctionCall), "Illegal function call"},
    {messageKey(overflow), "Overflow"},
    {messageKey(divisionByZero), "Division by zero"},
    {messageKey(typeMismatch), "Type mismatch"},
    {messageKey(deviceTimeout), "Device timeout"},
    {messageKey(deviceFault), "Device fault"},
    {messageKey(outOfPaper), "Out of paper"},
    {messageKey(deviceIoError), "Device I/O error"},
    {messageKey(inputPastEndOfFile), "Input past end of file"},
    {messageKey(deviceUnavailable), "Device unavailable"},
    {messageKey(permissionDenied), "Permission denied"},
    {messageKey(diskNotReady), "Disk not ready"},
    {messageKey(diskMediaError), "Disk-media error"},
    {messageKey(unprintableError), "Unprintable error"},
    {message::redoFromStart, "Redo from start"},
    {message::hitAnyKey, "Hit any key to return to system"},
    {message::in, " in "},
    {message::module, "module "},
    {message::atAddress, " at address "},
    {userBreak, "*Break*"},
    {messageKey(requiresNewerPlatform), "Requires DOS 2.10 or later"},
};

constexpr std::string_view marker = "<<FMSG>>";
constexpr std::uint16_t endKey = 0xFFFF;

// Must count exactly what store() writes: the 2 is the end key, and a record takes its key, text
// and 0 byte, so " in " needs 2 + 4 + 1 = 7.
constexpr std::size_t storedSize() {
    std::size_t size = marker.size() + 2;
    for (const Record& record : records) size += 2 + record.text.size() + 1;
    return size;
}

constexpr std::array<std::uint8_t, storedSize()> store() {
    std::array<std::uint8_t, storedSize()> bytes{};
    std::size_t at = 0;
    auto putKey = [&](std::uint16_t key) {
        bytes[at++] = static_cast<std::uint8_t>(key & 0xFF);
        bytes[at++] = static_cast<std::uint8_t>(key >> 8);
    };
    for (char c : marker) bytes[at++] = static_cast<std::uint8_t>(c);
    for (const Record& record : records) {
        putKey(record.key);
        for (char c : record.text) bytes[at++] = static_cast<std::uint8_t>(c);
        bytes[at++] = 0;
    }
    putKey(endKey);
    return bytes;
}

constexpr auto catalogue = store();

}  // namespace

std::optional<std::string_view> findMessage(std::uint16_t key) {
    std::size_t at = marker.size();
    for (;;) {
        const std::uint16_t found =
            static_cast<std::uint16_t>(catalogue[at] | catalogue[at + 1] << 8);
        // Tested before the text is read, because no text follows the end key; a search for FFFFh
        // itself therefore finds nothing.
        if (found == endKey) return std::nullopt;
        const char* text = reinterpret_cast<const char*>(catalogue.data() + at + 2);
        // The view stops at the 0 byte, so its size also gives the step to the next record.
        const std::string_view view(text);
        if (found == key) return view;
        at += 2 + view.size() + 1;
    }
}

std::string_view messageOrUnprintable(std::uint16_t key) {
    // The fallback is looked up on each call, even when the key is found, and dereferencing it
    // relies on the table holding unprintableError.
    return findMessage(key).value_or(*findMessage(messageKey(unprintableError)));
}

std::span<const std::uint8_t> storedCatalogue() {
    return catalogue;
}

}  // namespace errors

// The catalogue in its stored form, and what the lookup finds in it.
#include "errors/message_catalogue.h"

#include <gtest/gtest.h>

#include <string>

namespace errors {
namespace {

// Checks the raw bytes independently of the lookup, so that a layout mistake shared by the writer
// and the reader of the catalogue cannot go unnoticed.
TEST(MessageCatalogue, StoredFormIsMarkerRecordsAndEndKey) {
    const auto bytes = storedCatalogue();
    const std::string stored(bytes.begin(), bytes.end());
    EXPECT_EQ(stored.substr(0, 8), "<<FMSG>>");
    // The key FFFF closes the records, so no message can have it; the test of absent keys below
    // looks it up for that reason.
    EXPECT_EQ(stored.substr(stored.size() - 2), "\xFF\xFF");
    // Key low byte first, the text, a 0 byte.
    EXPECT_NE(stored.find(std::string("\x06\x10Overflow\0", 11)), std::string::npos);
    // The explicit length keeps the final 0 byte, which a plain C string would drop: 2 key bytes,
    // 7 characters and the 0 make 10. A changed text needs its length counted again.
    EXPECT_NE(stored.find(std::string("\x0D\x80*Break*\0", 10)), std::string::npos);
}

TEST(MessageCatalogue, FindsEachRecordTheProgramWrites) {
    // Keys and texts are spelled out here and not taken from the catalogue, so an altered record
    // shows up. Spaces at the ends of fragments such as " in " belong to the text and are compared
    // too.
    const std::pair<std::uint16_t, std::string_view> records[] = {
        {0x1005, "Illegal function call"},
        {0x1006, "Overflow"},
        {0x100B, "Division by zero"},
        {0x100D, "Type mismatch"},
        {0x1018, "Device timeout"},
        {0x1019, "Device fault"},
        {0x101B, "Out of paper"},
        {0x1039, "Device I/O error"},
        {0x103E, "Input past end of file"},
        {0x1044, "Device unavailable"},
        {0x1046, "Permission denied"},
        {0x1047, "Disk not ready"},
        {0x1048, "Disk-media error"},
        {0x10FF, "Unprintable error"},
        {0x8000, "Redo from start"},
        {0x8007, "Hit any key to return to system"},
        {0x8008, " in "},
        {0x800B, "module "},
        {0x800C, " at address "},
        {0x800D, "*Break*"},
        {0x9800, "Requires DOS 2.10 or later"},
    };
    for (const auto& [key, text] : records) {
        EXPECT_EQ(findMessage(key), text) << std::hex << key;
        // For a key that has a record the fallback must not come into play, so both lookups give
        // the same text.
        EXPECT_EQ(messageOrUnprintable(key), text) << std::hex << key;
    }
}

TEST(MessageCatalogue, KeysWithoutARecordFindNothingAndReportAsUnprintable) {
    // Several keys sit right beside a record, such as 1007 after 1006, 10FE before 10FF and 9801
    // after 9800, so a lookup that settles for the nearest key would fail.
    const std::uint16_t keys[] = {0x0000, 0x1000, 0x1001, 0x1007, 0x10FE, 0x8001, 0x9801, 0xFFFF};
    for (std::uint16_t key : keys) {
        EXPECT_EQ(findMessage(key), std::nullopt) << std::hex << key;
        EXPECT_EQ(messageOrUnprintable(key), "Unprintable error") << std::hex << key;
    }
}

TEST(MessageCatalogue, NumberedErrorsHaveTheKey1000hPlusTheirNumber) {
    EXPECT_EQ(messageKey(6), 0x1006);
    EXPECT_EQ(messageKey(255), 0x10FF);
    // Keys such as 800D and 9800 come back as they are; only small error numbers are moved up, as
    // 6 is to 1006.
    EXPECT_EQ(messageKey(0x800D), 0x800D);
    EXPECT_EQ(messageKey(0x9800), 0x9800);
}

}  // namespace
}  // namespace errors

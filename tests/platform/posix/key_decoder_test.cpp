// Terminal bytes to PC key records, as data: what each terminal family sends for a key, and
// the record a PC keyboard gives for the same key.
#include <gtest/gtest.h>

#include "platform/posix/key_decoder.h"

namespace platform::posix {
namespace {

struct DecodeCase {
    std::string family;
    std::string bytes;
    std::vector<KeyRecord> keys;
};

std::vector<KeyRecord> decodeAll(const std::string& bytes, KeyDecoderOptions options = {}) {
    KeyDecoder decoder(std::move(options));
    std::deque<KeyRecord> keys;
    decoder.feed(bytes, keys);
    decoder.endWait(keys);
    return {keys.begin(), keys.end()};
}

constexpr KeyRecord up{0x48, 0}, down{0x50, 0}, left{0x4B, 0}, right{0x4D, 0}, home{0x47, 0},
    end{0x4F, 0}, ins{0x52, 0}, del{0x53, 0}, pgUp{0x49, 0}, pgDn{0x51, 0}, f1{0x3B, 0},
    f2{0x3C, 0}, f3{0x3D, 0}, f4{0x3E, 0}, f5{0x3F, 0}, f6{0x40, 0}, f10{0x44, 0}, f11{0x85, 0},
    f12{0x86, 0}, shiftF1{0x54, 0}, shiftF3{0x56, 0}, shiftF10{0x5D, 0}, ctrlF1{0x5E, 0},
    altF1{0x68, 0}, shiftF11{0x87, 0}, ctrlF12{0x8A, 0}, altF12{0x8C, 0}, ctrlLeft{0x73, 0},
    ctrlRight{0x74, 0}, ctrlHome{0x77, 0}, ctrlEnd{0x75, 0}, ctrlPgUp{0x84, 0}, ctrlPgDn{0x76, 0},
    ctrlUp{0x8D, 0}, altUp{0x98, 0}, shiftTab{0x0F, 0}, altA{0x1E, 0}, altZ{0x2C, 0}, alt1{0x78, 0},
    alt0{0x81, 0}, enter{0x1C, 0x0D}, backspace{0x0E, 0x08}, tab{0x0F, 0x09}, esc{0x01, 0x1B},
    ctrlC{0x2E, 0x03}, ctrlBackspace{0x0E, 0x7F}, ctrlLeftBracketKey{0x1B, 0x1D},
    letterA{0x1E, 'a'}, capitalA{0x1E, 'A'}, digit5{0x06, '5'}, blank{0x39, ' '}, nul{0x03, 0};

std::vector<DecodeCase> decodeCases() {
    return {
        // Ordinary keys.
        {"plain", "a", {letterA}},
        {"plain", "A5 ", {capitalA, digit5, blank}},
        {"plain", "\r", {enter}},
        {"plain", "\x7f", {backspace}},
        {"plain", "\b", {backspace}},
        {"plain", "\t", {tab}},
        {"plain", "\x03", {ctrlC}},
        {"plain", std::string(1, '\0'), {nul}},
        {"plain", "\x1d", {ctrlLeftBracketKey}},
        {"plain", "\x1b", {esc}},
        {"plain", "\x1bx", {{0x2D, 0}}},
        // Typed UTF-8 through the code page; characters it lacks are dropped.
        {"utf8", "\xc3\xa9", {{0, 0x82}}},
        {"utf8", "\xce\xb1", {{0, 0xE0}}},
        {"utf8", "\xe2\x96\x91", {{0, 0xB0}}},
        {"utf8",
         "\xe2\x82\xac"
         "a",
         {letterA}},
        {"utf8", "\xe2\x99\xaa", {}},  // the note sign is the glyph of 0Dh, not Enter
        {"utf8",
         "\xff"
         "a",
         {letterA}},
        {"utf8",
         "\xc3"
         "a",
         {letterA}},
        {"utf8", "\xf0\x9f\x98\x80", {}},
        // xterm and its descendants.
        {"xterm", "\x1b[A\x1b[B\x1b[C\x1b[D", {up, down, right, left}},
        {"xterm", "\x1b[H\x1b[F", {home, end}},
        {"xterm", "\x1bOH\x1bOF", {home, end}},
        {"xterm", "\x1bOA\x1bOD", {up, left}},
        {"xterm", "\x1b[2~\x1b[3~\x1b[5~\x1b[6~", {ins, del, pgUp, pgDn}},
        {"xterm", "\x1bOP\x1bOQ\x1bOR\x1bOS", {f1, f2, f3, f4}},
        {"xterm", "\x1b[15~\x1b[17~\x1b[21~\x1b[23~\x1b[24~", {f5, f6, f10, f11, f12}},
        {"xterm", "\x1b[1;5D\x1b[1;5C\x1b[1;5H\x1b[1;5F", {ctrlLeft, ctrlRight, ctrlHome, ctrlEnd}},
        {"xterm", "\x1b[5;5~\x1b[6;5~\x1b[1;5A\x1b[1;3A", {ctrlPgUp, ctrlPgDn, ctrlUp, altUp}},
        {"xterm", "\x1b[1;2P\x1b[1;5P\x1b[1;3P\x1b[1;2R", {shiftF1, ctrlF1, altF1, shiftF3}},
        {"xterm", "\x1b[23;2~\x1b[24;5~\x1b[24;3~\x1b[24;7~", {shiftF11, ctrlF12, altF12, altF12}},
        {"xterm", "\x1b[1;2D\x1b[Z", {left, shiftTab}},
        {"xterm",
         "\x1b"
         "a\x1bz\x1b"
         "1\x1b"
         "0",
         {altA, altZ, alt1, alt0}},
        {"xterm", "\x1b[200~12\x1b[201~", {{0x02, '1'}, {0x03, '2'}}},
        // VT220.
        {"vt220", "\x1b[1~\x1b[4~", {home, end}},
        {"vt220", "\x1b[11~\x1b[12~\x1b[25~\x1b[34~", {f1, f2, shiftF3, shiftF10}},
        // rxvt.
        {"rxvt", "\x1b[7~\x1b[8~", {home, end}},
        {"rxvt", "\x1b[7^\x1b[8^\x1b[5^\x1b[6^", {ctrlHome, ctrlEnd, ctrlPgUp, ctrlPgDn}},
        {"rxvt", "\x1bOd\x1bOc\x1b[d", {ctrlLeft, ctrlRight, left}},
        {"rxvt", "\x1b[11^\x1b[23$\x1b[24@", {ctrlF1, shiftF11, ctrlF12}},
        {"rxvt", "\x1b\x1b[A", {altUp}},
        // The Linux console.
        {"linux", "\x1b[[A\x1b[[B\x1b[[E", {f1, f2, f5}},
        {"linux", "\x1b[1~\x1b[4~\x1b[3~", {home, end, del}},
        // tmux and screen.
        {"screen", "\x1bOP\x1b[1~\x1b[4~\x1b[5~", {f1, home, end, pgUp}},
        {"tmux", "\x1b[1;5D\x1b[1;5C\x1bOH\x1bOF", {ctrlLeft, ctrlRight, home, end}},
        // Application keypad.
        {"keypad", "\x1bOM\x1bOq\x1bOk", {enter, {0x02, '1'}, {0x0D, '+'}}},
        // Unknown sequences are consumed whole and give no key.
        {"unknown", "\x1b[99~a", {letterA}},
        {"unknown",
         "\x1b[?1;2c"
         "a",
         {letterA}},
        {"unknown",
         "\x1b[<0;10;5M"
         "a",
         {letterA}},
        {"unknown",
         "\x1b[1;5;7;9;11A"
         "a",
         {letterA}},
        {"unknown",
         "\x1b[24;80R"
         "a",
         {letterA}},
        {"unknown", "\x1b[12\ra", {enter, letterA}},
        {"unknown", "\x1b[" + std::string(40, '1') + "~a", {letterA}},
        // ESC and the bracket with nothing after: Alt-[ , which the keyboard gives no key for.
        {"timeout", "\x1b[", {{0x1A, 0}}},
        {"timeout", "\x1b\x1b", {{0x01, 0}}},
        {"timeout", "\x1bO", {{0x18, 0}}},
    };
}

class Decoding : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Decoding, GivesThePcKeys) {
    EXPECT_EQ(decodeAll(GetParam().bytes), GetParam().keys) << GetParam().family;
}

INSTANTIATE_TEST_SUITE_P(KeyDecoder, Decoding, ::testing::ValuesIn(decodeCases()),
                         [](const auto& info) {
                             return info.param.family + std::to_string(info.index);
                         });

// A sequence split over several reads is held until it is complete; a lone ESC is held until
// the wait is over.
TEST(KeyDecoder, HoldsAnIncompleteSequenceUntilItCompletes) {
    KeyDecoder decoder({});
    std::deque<KeyRecord> keys;
    decoder.feed("\x1b", keys);
    EXPECT_TRUE(keys.empty());
    EXPECT_TRUE(decoder.holding());
    decoder.feed("[1;", keys);
    EXPECT_TRUE(keys.empty());
    decoder.feed("5D\xc3", keys);
    EXPECT_EQ(keys, (std::deque<KeyRecord>{ctrlLeft}));
    decoder.feed("\xa9", keys);
    EXPECT_EQ(keys, (std::deque<KeyRecord>{ctrlLeft, {0, 0x82}}));
    EXPECT_FALSE(decoder.holding());
    decoder.feed("\x1b", keys);
    decoder.endWait(keys);
    EXPECT_EQ(keys.back(), esc);
    EXPECT_FALSE(decoder.holding());
}

// The late answer to the position query is dropped once; afterwards the same shape is Shift-F3.
TEST(KeyDecoder, DropsTheLatePositionReplyOnce) {
    KeyDecoder decoder({});
    decoder.dropLateReply();
    std::deque<KeyRecord> keys;
    decoder.feed("\x1b[1;2R", keys);
    EXPECT_TRUE(keys.empty());
    decoder.feed("\x1b[1;2R", keys);
    EXPECT_EQ(keys, (std::deque<KeyRecord>{shiftF3}));
}

TEST(KeyDecoder, EraseCharacterIsBackspace) {
    KeyDecoderOptions options;
    options.erase = 0x08;
    EXPECT_EQ(decodeAll("\b\x7f", options), (std::vector<KeyRecord>{backspace, ctrlBackspace}));
}

TEST(KeyDecoder, LatinOneBytesWithoutUtf8) {
    KeyDecoderOptions options;
    options.utf8 = false;
    EXPECT_EQ(decodeAll("\xe9"
                        "a",
                        options),
              (std::vector<KeyRecord>{{0, 0x82}, letterA}));
}

TEST(KeyDecoder, DescribedSequencesAddToTheTables) {
    KeyDecoderOptions options;
    options.described = {{"\x1b[[F", {0x40, 0}}, {"\x1b[A", {0x99, 0}}};
    // The tables know ESC [ A; the description only adds what they lack.
    EXPECT_EQ(decodeAll("\x1b[[F\x1b[A", options), (std::vector<KeyRecord>{f6, up}));
}

}  // namespace
}  // namespace platform::posix

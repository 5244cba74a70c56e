// Terminal bytes to PC key records, as data: what each terminal family sends for a key, and
// the record a PC keyboard gives for the same key.
#include <gtest/gtest.h>

#include "platform/pc_key_codes.h"
#include "platform/terminal/key_decoder.h"

namespace platform::terminal {
namespace {

struct DecodeCase {
    std::string name;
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

namespace scan = pc::scan;
using pc::withAlt;
using pc::withControl;

constexpr KeyRecord up{scan::up, 0}, down{scan::down, 0}, left{scan::left, 0},
    right{scan::right, 0}, home{scan::home, 0}, end{scan::end, 0}, ins{scan::insert, 0},
    del{scan::del, 0}, pgUp{scan::pageUp, 0}, pgDn{scan::pageDown, 0}, f1{scan::f1, 0},
    f2{scan::f1 + 1, 0}, f3{scan::f1 + 2, 0}, f4{scan::f1 + 3, 0}, f5{scan::f1 + 4, 0},
    f6{scan::f1 + 5, 0}, f10{scan::f10, 0}, f11{scan::f11, 0}, f12{scan::f12, 0},
    shiftF1{scan::shiftF1, 0}, shiftF3{scan::shiftF1 + 2, 0}, shiftF10{scan::shiftF1 + 9, 0},
    ctrlF1{scan::ctrlF1, 0}, altF1{scan::altF1, 0}, shiftF11{scan::shiftF11, 0},
    ctrlF12{scan::ctrlF12, 0}, altF12{scan::altF12, 0}, ctrlLeft{scan::ctrlLeft, 0},
    ctrlRight{scan::ctrlRight, 0}, ctrlHome{scan::ctrlHome, 0}, ctrlEnd{scan::ctrlEnd, 0},
    ctrlPgUp{scan::ctrlPageUp, 0}, ctrlPgDn{scan::ctrlPageDown, 0}, ctrlUp{scan::ctrlUp, 0},
    altUp{scan::altUp, 0}, shiftTab{scan::tab, 0}, altA{withAlt('a')}, altZ{withAlt('z')},
    alt1{withAlt('1')}, alt0{withAlt('0')}, enter{scan::enter, '\r'},
    backspace{scan::backspace, '\b'}, tab{scan::tab, '\t'}, esc{scan::escape, 0x1B},
    ctrlC{withControl('c')}, ctrlBackspace{scan::backspace, 0x7F},
    ctrlLeftBracketKey{withControl(']')}, letterA{pc::typed('a')}, capitalA{pc::typed('A')},
    digit5{pc::typed('5')}, blank{pc::typed(' ')}, nul{scan::ctrl2, 0};

std::vector<DecodeCase> decodeCases() {
    return {
        // Ordinary keys.
        {"Letter", "plain", "a", {letterA}},
        {"CapitalDigitAndBlank", "plain", "A5 ", {capitalA, digit5, blank}},
        {"Enter", "plain", "\r", {enter}},
        // Fixed: LF, which the keypad's Enter sends on tmux, screen and mosh and every script's
        // sendline, was Ctrl-J and ended no line.
        {"LineFeedIsEnter", "plain", "\n", {enter}},
        {"AltLineFeedIsAltEnter", "plain", "\x1b\n", {{scan::enter, 0}}},
        {"DeleteIsBackspace", "plain", "\x7f", {backspace}},
        {"BackspaceIsBackspace", "plain", "\b", {backspace}},
        {"Tab", "plain", "\t", {tab}},
        {"CtrlC", "plain", "\x03", {ctrlC}},
        {"NulIsCtrl2", "plain", std::string(1, '\0'), {nul}},
        {"CtrlRightBracket", "plain", "\x1d", {ctrlLeftBracketKey}},
        {"EscAlone", "plain", "\x1b", {esc}},
        {"AltX", "plain", "\x1bx", {withAlt('x')}},
        // Typed UTF-8 through the code page; characters it lacks are dropped.
        {"EAcuteInUtf8", "utf8", "\xc3\xa9", {{0, 0x82}}},
        {"AlphaInUtf8", "utf8", "\xce\xb1", {{0, 0xE0}}},
        {"LightShadeInUtf8", "utf8", "\xe2\x96\x91", {{0, 0xB0}}},
        {"EuroSignDroppedInUtf8",
         "utf8",
         "\xe2\x82\xac"
         "a",
         {letterA}},
        {"NoteSignDroppedInUtf8",
         "utf8",
         "\xe2\x99\xaa",
         {}},  // the note sign is the glyph of 0Dh, not Enter
        {"InvalidByteDroppedInUtf8",
         "utf8",
         "\xff"
         "a",
         {letterA}},
        {"CutCharacterDroppedInUtf8",
         "utf8",
         "\xc3"
         "a",
         {letterA}},
        {"EmojiDroppedInUtf8", "utf8", "\xf0\x9f\x98\x80", {}},
        // xterm and its descendants.
        {"ArrowsOnXterm", "xterm", "\x1b[A\x1b[B\x1b[C\x1b[D", {up, down, right, left}},
        {"HomeEndOnXterm", "xterm", "\x1b[H\x1b[F", {home, end}},
        {"HomeEndInApplicationModeOnXterm", "xterm", "\x1bOH\x1bOF", {home, end}},
        {"ArrowsInApplicationModeOnXterm", "xterm", "\x1bOA\x1bOD", {up, left}},
        {"InsertDeletePagesOnXterm",
         "xterm",
         "\x1b[2~\x1b[3~\x1b[5~\x1b[6~",
         {ins, del, pgUp, pgDn}},
        {"F1ToF4OnXterm", "xterm", "\x1bOP\x1bOQ\x1bOR\x1bOS", {f1, f2, f3, f4}},
        {"F5ToF12OnXterm",
         "xterm",
         "\x1b[15~\x1b[17~\x1b[21~\x1b[23~\x1b[24~",
         {f5, f6, f10, f11, f12}},
        {"CtrlMovesOnXterm",
         "xterm",
         "\x1b[1;5D\x1b[1;5C\x1b[1;5H\x1b[1;5F",
         {ctrlLeft, ctrlRight, ctrlHome, ctrlEnd}},
        {"CtrlPagesCtrlUpAltUpOnXterm",
         "xterm",
         "\x1b[5;5~\x1b[6;5~\x1b[1;5A\x1b[1;3A",
         {ctrlPgUp, ctrlPgDn, ctrlUp, altUp}},
        {"ModifiedF1F3OnXterm",
         "xterm",
         "\x1b[1;2P\x1b[1;5P\x1b[1;3P\x1b[1;2R",
         {shiftF1, ctrlF1, altF1, shiftF3}},
        {"ModifiedF11F12OnXterm",
         "xterm",
         "\x1b[23;2~\x1b[24;5~\x1b[24;3~\x1b[24;7~",
         {shiftF11, ctrlF12, altF12, altF12}},
        {"ShiftLeftAndBackTabOnXterm", "xterm", "\x1b[1;2D\x1b[Z", {left, shiftTab}},
        {"AltLettersDigitsOnXterm",
         "xterm",
         "\x1b"
         "a\x1bz\x1b"
         "1\x1b"
         "0",
         {altA, altZ, alt1, alt0}},
        {"BracketedPasteOnXterm",
         "xterm",
         "\x1b[200~12\x1b[201~",
         {pc::typed('1'), pc::typed('2')}},
        // VT220.
        {"HomeEndOnVt220", "vt220", "\x1b[1~\x1b[4~", {home, end}},
        {"FunctionKeysOnVt220",
         "vt220",
         "\x1b[11~\x1b[12~\x1b[25~\x1b[34~",
         {f1, f2, shiftF3, shiftF10}},
        // rxvt.
        {"HomeEndOnRxvt", "rxvt", "\x1b[7~\x1b[8~", {home, end}},
        {"CtrlHomeEndPagesOnRxvt",
         "rxvt",
         "\x1b[7^\x1b[8^\x1b[5^\x1b[6^",
         {ctrlHome, ctrlEnd, ctrlPgUp, ctrlPgDn}},
        {"CtrlArrowsOnRxvt", "rxvt", "\x1bOd\x1bOc\x1b[d", {ctrlLeft, ctrlRight, left}},
        {"ModifiedFunctionKeysOnRxvt",
         "rxvt",
         "\x1b[11^\x1b[23$\x1b[24@",
         {ctrlF1, shiftF11, ctrlF12}},
        {"AltUpOnRxvt", "rxvt", "\x1b\x1b[A", {altUp}},
        // The Linux console.
        {"FunctionKeysOnLinux", "linux", "\x1b[[A\x1b[[B\x1b[[E", {f1, f2, f5}},
        {"HomeEndDeleteOnLinux", "linux", "\x1b[1~\x1b[4~\x1b[3~", {home, end, del}},
        // tmux and screen.
        {"KeysOnScreen", "screen", "\x1bOP\x1b[1~\x1b[4~\x1b[5~", {f1, home, end, pgUp}},
        {"KeysOnTmux", "tmux", "\x1b[1;5D\x1b[1;5C\x1bOH\x1bOF", {ctrlLeft, ctrlRight, home, end}},
        // The keypad's SS3 forms: the operators and Enter in every state of NumLock; the digit
        // keys and the point without NumLock (Eterm and rxvt), as the PC keypad gives them then.
        {"KeypadOperatorsAndEnter",
         "keypad",
         "\x1bOM\x1bOk\x1bOm\x1bOj\x1bOo\x1bOX",
         {enter, pc::typed('+'), pc::typed('-'), pc::typed('*'), pc::typed('/'), pc::typed('=')}},
        {"KeypadZeroToFourWithoutNumLock",
         "keypad",
         "\x1bOp\x1bOq\x1bOr\x1bOs\x1bOt",
         {ins, end, down, pgDn, left}},
        {"KeypadSixToNineAndPointWithoutNumLock",
         "keypad",
         "\x1bOv\x1bOw\x1bOx\x1bOy\x1bOn",
         {right, home, up, pgUp, del}},
        // The 5 gives no key, as on the PC.
        {"KeypadFiveWithoutNumLockGivesNoKey", "keypad", "\x1bOu\x1bO5u\x1bOx", {up}},
        {"KeypadWithCtrlAndAlt",
         "keypad",
         "\x1bO5x\x1b\x1bOw",
         {ctrlUp, KeyRecord{scan::altHome, 0}}},
        // Fixed: the Qt widget's keypad 5, ESC [ O E, typed an E. Its ESC [ O is SS3.
        {"QtWidgetKeypadFiveGivesNoKey", "qt", "1\x1b[OE2", {pc::typed('1'), pc::typed('2')}},
        {"QtWidgetAltF1", "qt", "\x1b[O3P", {altF1}},
        {"QtWidgetSpellingCutShort", "qt", "\x1b[O", {}},
        // rxvt's and Eterm's forms with Ctrl.
        {"CtrlHomeAndEndOnEterm", "rxvt", "\x1b[7^\x1b[8^\x1bOd", {ctrlHome, ctrlEnd, ctrlLeft}},
        // Unknown sequences are consumed whole and give no key.
        {"UnknownTildeSequence", "unknown", "\x1b[99~a", {letterA}},
        {"DeviceAttributesReply",
         "unknown",
         "\x1b[?1;2c"
         "a",
         {letterA}},
        {"MouseReport",
         "unknown",
         "\x1b[<0;10;5M"
         "a",
         {letterA}},
        {"TooManyParameters",
         "unknown",
         "\x1b[1;5;7;9;11A"
         "a",
         {letterA}},
        {"PositionReply",
         "unknown",
         "\x1b[24;80R"
         "a",
         {letterA}},
        {"SequenceCutByEnter", "unknown", "\x1b[12\ra", {enter, letterA}},
        {"OverlongSequence", "unknown", "\x1b[" + std::string(40, '1') + "~a", {letterA}},
        {"OverlongSequenceCutByEnter",
         "unknown",
         "\x1b[" + std::string(40, ' ') + "\ra",
         {enter, letterA}},
        // ESC and the bracket with nothing after: Alt-[ , which the keyboard gives no key for.
        {"EscBracketAfterWait", "timeout", "\x1b[", {withAlt('[')}},
        {"TwoEscAfterWait", "timeout", "\x1b\x1b", {{scan::escape, 0}}},
        {"EscOAfterWait", "timeout", "\x1bO", {withAlt('O')}},
    };
}

class Decoding : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Decoding, GivesThePcKeys) {
    EXPECT_EQ(decodeAll(GetParam().bytes), GetParam().keys) << GetParam().family;
}

// Fixed: the rest of a sequence too long for any key, read apart from its start, was typed.
TEST_P(Decoding, GivesTheSameKeysReadByteByByte) {
    KeyDecoder decoder({});
    std::deque<KeyRecord> keys;
    for (char byte : GetParam().bytes) decoder.feed({&byte, 1}, keys);
    decoder.endWait(keys);
    EXPECT_EQ(std::vector<KeyRecord>(keys.begin(), keys.end()), GetParam().keys)
        << GetParam().family;
}

INSTANTIATE_TEST_SUITE_P(KeyDecoder, Decoding, ::testing::ValuesIn(decodeCases()),
                         [](const auto& test) { return test.param.name; });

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

// Fixed: a UTF-8 character whose bytes came more than the Esc wait apart was dropped.
// A character cut short is held as one, so that its wait is the long one; a lone ESC is not.
TEST(KeyDecoder, TellsACharacterCutShortFromASequence) {
    KeyDecoder decoder({});
    std::deque<KeyRecord> keys;
    for (const char* piece : {"\xe2", "\x96"}) {
        decoder.feed(piece, keys);
        EXPECT_TRUE(decoder.holdingCharacter());
    }
    decoder.feed("\x91\x1b", keys);
    EXPECT_EQ(keys, (std::deque<KeyRecord>{{0, 0xB0}}));
    EXPECT_TRUE(decoder.holding());
    EXPECT_FALSE(decoder.holdingCharacter());
    decoder.feed("\xc3", keys);  // Alt and a character
    EXPECT_TRUE(decoder.holdingCharacter());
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

// Fixed: a typed character that code page 437 lacks gave no feedback at all.
// Each typed character that the code page lacks is reported once, and so is each run of bytes
// above 7Fh that forms no character; a sequence of no key is dropped silently.
TEST(KeyDecoder, ReportsCharactersTheCodePageLacks) {
    const std::pair<std::string, int> cases[] = {
        {"\xe2\x82\xac", 1},  // the euro sign
        {"\xe6\x97\xa5"
         "a\xc3\xa9",
         1},                      // a CJK character among typable ones
        {"\xf0\x9f\x98\x80", 1},  // a character beyond the 16-bit range
        {"\xe2\x99\xaa", 1},      // the note sign, glyph of a control code
        {"\xff\xc3"
         "a",
         2},              // bytes of no character: a byte that starts none, one cut short
        {"\xe9", 1},      // a Latin-1 letter alone, cut short at the end
        {"\x1b[99~", 0},  // a sequence of no key
    };
    for (const auto& [bytes, count] : cases) {
        int reported = 0;
        KeyDecoderOptions options;
        options.untypable = [&reported] { ++reported; };
        decodeAll(bytes, std::move(options));
        EXPECT_EQ(reported, count) << bytes;
    }
}

TEST(KeyDecoder, EraseCharacterIsBackspace) {
    KeyDecoderOptions options;
    options.erase = 0x08;
    EXPECT_EQ(decodeAll("\b\x7f", options), (std::vector<KeyRecord>{backspace, ctrlBackspace}));
}

// Fixed: in the C locale typed UTF-8 was read as Latin-1 (é refused, ü read as ¼).
// Under a locale that names no UTF-8 (the C locale) the bytes that form UTF-8 are still read as
// UTF-8; only the others are Latin-1 characters, one byte each.
TEST(KeyDecoder, Utf8WhateverTheLocaleAndLatinOneForTheRest) {
    KeyDecoderOptions options;
    options.utf8 = false;
    const std::pair<std::string, std::vector<KeyRecord>> cases[] = {
        {"\xc3\xa9\xc3\xbc", {{0, 0x82}, {0, 0x81}}},
        {"\xe2\x96\x91", {{0, 0xB0}}},
        {"\xe9"
         "a",
         {{0, 0x82}, letterA}},
        {"\xfc\xe9", {{0, 0x81}, {0, 0x82}}},
        // A character cut short: its lead byte as Latin-1 (â), then the stray continuation byte,
        // which is a C1 control the code page lacks.
        {"\xe2\x96"
         "a",
         {{0, 0x83}, letterA}},
    };
    for (const auto& [bytes, keys] : cases) EXPECT_EQ(decodeAll(bytes, options), keys) << bytes;
}

// The keys the entry names come before the table (a terminal whose F4 is ESC [ P, which xterm's
// family sends for F1); its numbered function keys only add what the table lacks (the Linux
// console's kf13, ESC [ 25 ~, is its Shift-F3).
TEST(KeyDecoder, DescribedSequencesComeBeforeTheTableButNumberedAfter) {
    KeyDecoderOptions options;
    options.described.named = {{"\x1b[P", f4}, {"\x1b[[F", f6}};
    options.described.numbered = {{"\x1b[25~", shiftF1}, {"\x1b[99~", shiftF10}};
    EXPECT_EQ(decodeAll("\x1b[P\x1b[[F\x1b[25~\x1b[99~", options),
              (std::vector<KeyRecord>{f4, f6, shiftF3, shiftF10}));
}

// st outside transmit mode sends forms of its own for Insert, Delete and Ctrl-End; elsewhere ESC
// [ P is F1 and the others no key.
TEST(KeyDecoder, StsOwnFormsOnlyOnSt) {
    const std::string bytes = "\x1b[4h\x1b[P\x1b[M\x1b[J";
    KeyDecoderOptions options;
    EXPECT_EQ(decodeAll(bytes, options), (std::vector<KeyRecord>{f1}));
    options.kind = TerminalKind::st;
    EXPECT_EQ(decodeAll(bytes, options),
              (std::vector<KeyRecord>{ins, del, {scan::ctrlDelete, 0}, ctrlEnd}));
}

}  // namespace
}  // namespace platform::terminal

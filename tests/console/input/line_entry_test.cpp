// The line entry on the in-memory PC as tables: keys in; the text, the rows shown, the
// console's cursor after the entry and the warning beeps out.
#include <gtest/gtest.h>

#include "support/console/input/line_entry_fixture.h"
#include "support/gtest/case_name.h"

namespace console::testing {
namespace {

using platform::CursorPosition;
using Rows = std::vector<std::pair<int, std::string>>;

// One row of the table. The cases fill these fields by position, so a field added in the middle
// would shift every value behind it; one with a default belongs at the end.
struct EntryCase {
    std::string name;
    int width;
    std::string prompt;  // written from row 1, column 1
    std::vector<KeyRecord> keys;
    // The whole text the entry must return, wherever the cursor stands at Enter: 100 letters, 30
    // steps left and Enter still give all 100.
    std::string text;
    // Pairs of a row number, counted from 1, and its content without trailing blanks, so a bare "?
    // " is expected as "?". A row that is not listed is not checked; to claim that a row is blank,
    // list it with "".
    Rows rows;
    CursorPosition cursor;  // after the entry, where the line end would start
    // Cases that leave this out still demand silence, since the count is compared in each of them.
    int beeps = 0;
};

// Repeats 26 characters, so index i holds first + i % 26. The period does not divide the 80
// columns, so neighbouring rows differ: after "? ", row 2 starts at index 78 with 'a' and row 3 at
// index 158 with 'c'. A shift by a multiple of 26 would go unseen.
std::string letters(int count, char first = 'a') {
    std::string text;
    for (int i = 0; i < count; ++i) text += static_cast<char>(first + i % 26);
    return text;
}

// The count must not be negative: the cast would turn it into a huge length and the string
// constructor would throw.
std::string blanks(int count) {
    return std::string(static_cast<std::size_t>(count), ' ');
}

// The expected positions follow from the prompt: "? " takes two cells, so index i of the text
// stands in cell i + 2, counted from 0 across the rows. With 80 columns row 1 holds 78 characters,
// with 40 columns 38. A text of 255 ends after 257 cells, three full rows and 17 cells, which puts
// the cursor at row 4, column 18.
std::vector<EntryCase> entryCases() {
    // Exactly as long as the entry allows, so one more character, typed or inserted, must beep.
    const std::string full = letters(255);
    // Wraps once, 78 characters on row 1 and 22 on row 2, and stays far from the limit. Thirty
    // steps left from the end reach index 70, which is column 73 of row 1.
    const std::string hundred = letters(100);
    // Two cases need counting. Inserting "123456" before 250 characters fits five, up to 255, and
    // the sixth beeps; the cursor then stands after "? 12345", in column 8. Tab fills up to the
    // next multiple of 8 in the text, not on the screen: from index 5 it adds 3 blanks although
    // the prompt has moved the text two columns.
    return {
        {"plain number", 80, "? ", keys({"0.5", enter}), "0.5", {{1, "? 0.5"}}, {1, 6}},
        {"a prompt ending at the right edge puts the first character on the next row",
         80,
         letters(78) + "? ",
         keys({"1", enter}),
         "1",
         {{1, letters(78) + "?"}, {2, "1"}},
         {2, 2}},
        {"a text ending at the right edge shows the cursor on the next row",
         80,
         "? ",
         keys({letters(78), enter}),
         letters(78),
         {{1, "? " + letters(78)}, {2, ""}},
         {2, 1}},
        {"255 characters fill the text; the 256th beeps and is not shown",
         80,
         "? ",
         keys({full + "X", enter}),
         full,
         {{1, "? " + full.substr(0, 78)},
          {2, full.substr(78, 80)},
          {3, full.substr(158, 80)},
          {4, full.substr(238)}},
         {4, 18},
         1},
        {"a full text can still be overwritten",
         80,
         "? ",
         keys({full + "X", home, "ZZ", enter}),
         "ZZ" + full.substr(2),
         {{1, "? ZZ" + full.substr(2, 76)}},
         {1, 5},
         1},
        {"inserting into a full text beeps",
         80,
         "? ",
         keys({full.substr(0, 250), home, ins, "123456", enter}),
         "12345" + full.substr(0, 250),
         {{1, "? 12345" + full.substr(0, 73)}},
         {1, 8},
         1},
        {"Backspace at index 0 deletes the first character",
         80,
         "? ",
         keys({"abc", home, backspace, enter}),
         "bc",
         {{1, "? bc"}},
         {1, 3}},
        {"Backspace on an empty text does nothing",
         80,
         "? ",
         keys({backspace, enter}),
         "",
         {{1, "?"}},
         {1, 3}},
        {"Backspace in the text closes the gap",
         80,
         "? ",
         keys({"abcd", left, backspace, enter}),
         "abd",
         {{1, "? abd"}},
         {1, 5}},
        {"Right at the end appends a blank",
         80,
         "? ",
         keys({"ab", right, "c", enter}),
         "ab c",
         {{1, "? ab c"}},
         {1, 7}},
        {"Right in the middle passes over a character",
         80,
         "? ",
         keys({"abc", home, right, "X", enter}),
         "aXc",
         {{1, "? aXc"}},
         {1, 5}},
        {"Tab at index 0 gives 8 blanks",
         80,
         "? ",
         keys({tabKey, "x", enter}),
         blanks(8) + "x",
         {{1, "?" + blanks(9) + "x"}},
         {1, 12}},
        {"Tab at index 5 gives 3 blanks",
         80,
         "? ",
         keys({"abcde", tabKey, "x", enter}),
         "abcde" + blanks(3) + "x",
         {{1, "? abcde" + blanks(3) + "x"}},
         {1, 12}},
        {"Ins inserts; Left turns insert mode off again",
         80,
         "? ",
         keys({"ac", left, ins, "b", left, "Z", enter}),
         "aZc",
         {{1, "? aZc"}},
         {1, 5}},
        {"Ctrl-J turns insert mode off",
         80,
         "? ",
         keys({"ac", left, ins, ctrlJ, "b", enter}),
         "ab",
         {{1, "? ab"}},
         {1, 5}},
        {"Ctrl-R toggles insert mode like Ins",
         80,
         "? ",
         keys({"ac", left, ctrlR, "b", enter}),
         "abc",
         {{1, "? abc"}},
         {1, 5}},
        {"Esc clears the text and shows the bare prompt",
         80,
         "? ",
         keys({"123", esc, enter}),
         "",
         {{1, "?"}},
         {1, 3}},
        {"Esc in a wrapped text blanks every row of it",
         80,
         "? ",
         keys({hundred, left, esc, enter}),
         "",
         {{1, "?"}, {2, ""}},
         {1, 3}},
        {"keys without a meaning beep",
         80,
         "? ",
         keys({"1", up, down, pgUp, pgDn, shiftF1, shiftF11, altA, alt1, shiftTab, ctrlHome,
               ctrlPgDn, ctrlG, enter}),
         "1",
         {{1, "? 1"}},
         {1, 4},
         12},
        {"F1 and F12 do nothing, silently; unknown extended keys are discarded",
         80,
         "? ",
         keys({"1", f1, f12, unknownExtended, "2", enter}),
         "12",
         {{1, "? 12"}},
         {1, 5}},
        {"Del deletes at the cursor; at the end it does nothing",
         80,
         "? ",
         keys({"abc", home, del, end, del, enter}),
         "bc",
         {{1, "? bc"}},
         {1, 5}},
        {"Ctrl-End erases to the end of the text",
         80,
         "? ",
         keys({"abcdef", left, left, left, ctrlEnd, enter}),
         "abc",
         {{1, "? abc"}},
         {1, 6}},
        {"Ctrl-Right moves to the start of the next word",
         80,
         "? ",
         keys({"12 .34 56", home, ctrlRight, "X", enter}),
         "12 .X4 56",
         {{1, "? 12 .X4 56"}},
         {1, 8}},
        {"Ctrl-Left moves to the start of the word before",
         80,
         "? ",
         keys({"12 34 ", ctrlLeft, "X", ctrlLeft, ctrlLeft, "Y", enter}),
         "Y2 X4 ",
         {{1, "? Y2 X4"}},
         {1, 4}},
        {"control characters are stored and shown as glyphs",
         80,
         "? ",
         keys({ctrlA, ctrlBackspace, enter}),
         "\x01\x7f",
         {{1, "? \x01\x7f"}},
         {1, 5}},
        {"a long entry wraps; Home steps back across the rows",
         80,
         "? ",
         keys({hundred, home, "X", enter}),
         "X" + hundred.substr(1),
         {{1, "? X" + hundred.substr(1, 77)}, {2, hundred.substr(78)}},
         {1, 4}},
        {"Left steps back across the row boundary",
         80,
         "? ",
         keys({hundred, repeated(left, 30), "Y", enter}),
         hundred.substr(0, 70) + "Y" + hundred.substr(71),
         {{1, "? " + hundred.substr(0, 70) + "Y" + hundred.substr(71, 7)}, {2, hundred.substr(78)}},
         {1, 74}},
        {"Enter in the middle of a wrapped text: the output goes on from the cursor's row",
         80,
         "? ",
         keys({hundred, repeated(left, 30), enter}),
         hundred,
         {{1, "? " + hundred.substr(0, 78)}, {2, hundred.substr(78)}},
         {1, 73}},
        {"40 columns: the entry wraps at column 40",
         40,
         "? ",
         keys({letters(50), enter}),
         letters(50),
         {{1, "? " + letters(38)}, {2, letters(50).substr(38)}},
         {2, 13}},
        {"40 columns: Enter in the middle of the second row",
         40,
         "? ",
         keys({letters(50), left, left, enter}),
         letters(50),
         {{1, "? " + letters(38)}, {2, letters(50).substr(38)}},
         {2, 11}},
        {"40 columns: Right at the right edge moves to the next row",
         40,
         "? ",
         keys({letters(38), home, repeated(right, 38), "X", enter}),
         letters(38) + "X",
         {{1, "? " + letters(38)}, {2, "X"}},
         {2, 2}},
    };
}

// Holds no state of its own: each test builds a new EntryRun, so a case does not depend on the
// ones before it.
class EntryTable : public ::testing::TestWithParam<EntryCase> {};

// The prompt goes first because it fixes the column where the text starts, and the keys are queued
// before enter() because nothing can be typed while it runs. The checks after it look at what the
// entry left behind.
TEST_P(EntryTable, ShowsTheText) {
    const EntryCase& c = GetParam();
    EntryRun run({c.width, 25});
    run.prompt(c.prompt);
    run.type(c.keys);
    // The result is an optional, and an empty optional is unequal to any string, so an entry that
    // ended in an error cannot pass for an empty text.
    EXPECT_EQ(run.enter(), c.text);
    for (const auto& [row, content] : c.rows) EXPECT_EQ(run.sim.rowText(row), content) << row;
    EXPECT_EQ(run.cursor(), c.cursor);
    EXPECT_EQ(run.sim.beeps, c.beeps);
    // Holds for every case, including those that press Enter with insert mode still on.
    EXPECT_TRUE(run.sim.shape.hidden());
}

// ValuesIn copies the cases, so the temporary vector need not outlive this statement.
INSTANTIATE_TEST_SUITE_P(LineEntry, EntryTable, ::testing::ValuesIn(entryCases()),
                         [](const auto& test) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, while the case names are sentences, so they have to be
                             // converted first.
                             return testing_support::caseName(test.param.name);
                         });

// Type-ahead is applied in batches of up to 16: a pasted text that would pass the limit loses
// the whole batch that does not fit, not just its last character. A paste of 300 keeps its
// first 240 and its last 12 characters, with one beep for each batch lost.
TEST(LineEntryBatch, TypeAheadPastTheLimitLosesTheWholeBatch) {
    const std::string paste = letters(300);
    // Worked out for 16 characters a batch: fifteen batches make 240, and the sixteenth would
    // reach 256, past the limit of 255. Of 300 characters, the batches at 240, 256 and 272 are
    // lost, giving three beeps; the last 12, from index 288, fit again and make 252.
    const struct {
        int length;
        std::string kept;
        int beeps;
    } cases[] = {{256, letters(240), 1}, {300, letters(240) + paste.substr(288), 3}};
    for (const auto& c : cases) {
        EntryRun run;
        // This is what lets queued keys gather into batches. In the table above, which leaves the
        // flag alone, the 256th character costs only itself.
        run.sim.slowTypist = false;
        run.prompt("? ");
        // Enter follows the paste directly, so it also has to apply an incomplete batch: the last
        // 12 of the 300 characters are still waiting when it arrives.
        run.type(keys({paste.substr(0, static_cast<std::size_t>(c.length)), enter}));
        EXPECT_EQ(run.enter(), c.kept);
        EXPECT_EQ(run.sim.beeps, c.beeps);
    }
}

// A pasted burst longer than a row is taken in batches and shown whole, across the rows.
TEST(LineEntryBatch, APastedBurstIsShownWhole) {
    EntryRun run;
    run.sim.slowTypist = false;
    run.prompt("? ");
    // The row ends fall inside batches: index 78 lies in the batch from 64 to 79 and index 158 in
    // the one from 144 to 159, so a batch has to be split across two rows.
    run.type(keys({letters(200), enter}));
    EXPECT_EQ(run.enter(), letters(200));
    // Rows 1 and 2 take 78 and 80 characters, which leaves the 42 from index 158 for row 3.
    EXPECT_EQ(run.sim.rowText(3), letters(200).substr(158));
}

// The cursor is shown only while a key is awaited, in the shape of the mode.
TEST(LineEntryCursor, ShapeShowsTheMode) {
    for (bool insert : {false, true}) {
        EntryRun run;
        // No prompt is written, so the "1" stands in column 1 and the cursor in column 2. Ins
        // changes the mode without moving it, so both runs expect the same position.
        run.type(insert ? keys({"1", ins}) : keys({"1"}));
        // Leaving out Enter is deliberate: the simulated keyboard throws when it runs dry, which
        // stops the entry while it waits for a key. After a normal return the cursor would already
        // be hidden and its shape could not be seen.
        EXPECT_THROW(run.entry.enter(), std::logic_error);  // no more keys queued
        EXPECT_EQ(run.sim.shape, insert ? platform::halfBlockCursor : platform::underlineCursor);
        EXPECT_EQ(run.sim.cursor, (CursorPosition{1, 2}));
    }
}

// Fixed: Ctrl-T blanked the whole bottom row, past the last field of the function-key line.
// The line is the fields of the keys that fit: the cells past the last field keep what they
// held, and the whole row is blanked when the line goes.
TEST(LineEntryFunctionKeyLine, CtrlTShowsAndClearsTheBottomRowAndKeepsTheFlag) {
    // The bottom row as filled before the entry, and as expected once Ctrl-T has drawn the fields
    // over it.
    struct FieldsCase {
        int width;
        std::string before, shown;
    };
    // Each field is 8 columns wide and only whole fields are drawn. At 20 columns two fields cover
    // columns 1 to 16 and "qrst" stays; at 12 columns one field covers 1 to 8 and "ijkl" stays.
    const FieldsCase cases[] = {
        {80, "old", "1       2       3       4       5       6       7       8       9       10"},
        {40, "old", "1       2       3       4       5"},
        {20, "abcdefghijklmnopqrst", "1       2       qrst"},
        {12, "abcdefghijkl", "1       ijkl"},
    };
    for (const FieldsCase& c : cases) {
        SCOPED_TRACE(c.width);
        EntryRun run({c.width, 25});
        // Has to come before Ctrl-T: without old content, cells that were kept could not be told
        // from cells that were blanked.
        run.sim.fillRow(25, c.before);
        run.prompt("? ");
        run.type(keys({"12", ctrlT, enter}));
        EXPECT_EQ(run.enter(), "12");
        EXPECT_EQ(run.sim.rowText(25), c.shown);
        // Drawing in row 25 must not move the entry: the cursor is still right after "? 12".
        EXPECT_EQ(run.cursor(), (CursorPosition{1, 5}));
        EXPECT_TRUE(run.entry.functionKeyLineShown());
        // A second entry on the same run. It turns the line off only because the flag outlived the
        // first entry; had it been lost, this Ctrl-T would show the line again.
        run.type(keys({ctrlT, "3", enter}));
        EXPECT_EQ(run.enter(), "3");
        // The cells past the last field go too, so the "qrst" kept above must now be gone.
        EXPECT_EQ(run.sim.rowText(25), "");
        EXPECT_FALSE(run.entry.functionKeyLineShown());
    }
}

// A screen wider than the console's 255 columns is used as 255: the line holds the 31 fields
// that fit there and leaves the cells past them as they were.
TEST(LineEntryFunctionKeyLine, StopsAtTheWidthTheConsoleUses) {
    EntryRun run({300, 25});
    run.sim.fillRow(25, std::string(300, 'x'));
    run.type(keys({ctrlT, enter}));
    // Ctrl-T adds no character to the text.
    EXPECT_EQ(run.enter(), "");
    std::string fields;
    // 31 fields take 248 of the 255 columns; a 32nd would need 256.
    for (int key = 1; key <= 31; ++key) {
        fields += std::to_string(key);
        // Pads to the field's end rather than by a fixed number of blanks, since keys from 10 on
        // have two digits: after "10" the string is 74 long and grows to 80.
        fields.resize(static_cast<std::size_t>(key * 8), ' ');
    }
    // The 52 cells from column 249 on keep their 'x', both the 7 within the 255 columns and the 45
    // beyond them.
    EXPECT_EQ(run.sim.rowText(25), fields + std::string(300 - 248, 'x'));
}

TEST(LineEntryBreak, BreakKeysMoveToTheEndAndDiscardTypeAhead) {
    for (KeyRecord breakKey : {ctrlC, ctrlBreak}) {
        EntryRun run;
        run.prompt("? ");
        // The two steps left put the cursor on the "2", in column 4, so finding it in column 6
        // afterwards proves that the break moved it to the end.
        run.type(keys({"123", left, left, breakKey, "456", enter}));
        EXPECT_EQ(run.enter(), std::nullopt);
        EXPECT_EQ(run.raised, errors::userBreak);
        EXPECT_EQ(run.sim.rowText(1), "? 123");
        EXPECT_EQ(run.cursor(), (CursorPosition{1, 6}));
        // "456" and Enter were queued behind the break key. If they stayed, the next entry would
        // take them as its own input.
        EXPECT_TRUE(run.sim.keys.empty());
    }
}

TEST(LineEntryBreak, AsTheFirstKey) {
    EntryRun run;
    run.prompt("? ");
    // No Enter is queued, so the break key alone has to end the entry, even with an empty text.
    run.type(keys({ctrlC}));
    EXPECT_EQ(run.enter(), std::nullopt);
    EXPECT_EQ(run.raised, errors::userBreak);
    EXPECT_EQ(run.cursor(), (CursorPosition{1, 3}));
}

// Every combination of redirected streams: what reaches the screen and standard output.
struct RedirectionCase {
    std::string name;
    platform::RedirectionFlags redirected;
    std::vector<KeyRecord> keys;  // from the keyboard
    std::string bytes;            // from redirected standard input
    // Empty when the entry ended in an error, which is not the same as an entered "". In this
    // table it is empty exactly where raised is not 0.
    std::optional<std::string> text;
    std::string screenRow1;
    // Compared byte for byte, so a stray blank or a line written twice shows up here, which row
    // texts without trailing blanks could hide.
    std::string output;
    int raised = 0;
};

// Some byte strings are split after a hex escape because \x takes in every hex digit that follows:
// "\x1d" joined to "12" would be read as one number. The string holding a 0 byte passes its length
// of 5, or it would end at that byte. In "? \a1" the beep precedes the "1" because the line is
// written only when the entry ends.
std::vector<RedirectionCase> redirectionCases() {
    // The flags are given by position, output first and input second. Swapping them would still
    // compile and would run each case against the wrong stream.
    const platform::RedirectionFlags none{}, out{true, false}, in{false, true}, both{true, true};
    return {
        {"console both ways", none, keys({"0.5", left, left, enter}), "", "0.5", "? 0.5", ""},
        {"output redirected: the echo is on the screen, the line once on the output", out,
         keys({"0.5", enter}), "", "0.5", "0.5", "? 0.5"},
        {"output redirected, Enter in the middle: the line still once, whole", out,
         keys({"0.5", left, left, enter}), "", "0.5", "0.5", "? 0.5"},
        {"output redirected, an edited line", out, keys({"0.6", backspace, "5", enter}), "", "0.5",
         "0.5", "? 0.5"},
        {"output redirected: stored control characters reach the output as they are", out,
         keys({ctrlA, ctrlBackspace, enter}), "", "\x01\x7f", "\x01\x7f", "? \x01\x7f"},
        {"output redirected, a text at the right edge writes no stray blank", out,
         keys({letters(80), enter}), "", letters(80), letters(80), "? " + letters(80)},
        {"input redirected: the entry ends at the carriage return",
         in,
         {},
         "0.5\r\n",
         "0.5",
         "? 0.5",
         ""},
        {"input redirected: a line feed alone reaches the end of the input",
         in,
         {},
         "0.5\n",
         std::nullopt,
         "? 0.5",
         "",
         errors::inputPastEndOfFile},
        // Fixed: the end of redirected input applied the pending typed batch before error 62.
        // Only the keys the main loop names apply the typed batch: the end of the input does not.
        {"input redirected: a line without an end leaves its batch unapplied",
         in,
         {},
         "0.5",
         std::nullopt,
         "?",
         "",
         errors::inputPastEndOfFile},
        {"input redirected: the end of the input moves over the text to its end",
         in,
         {},
         "abc\x1d"
         "12",
         std::nullopt,
         "? abc",
         "",
         errors::inputPastEndOfFile},
        {"input redirected: tab, the byte 0 as 254, the byte 254 refused",
         in,
         {},
         std::string("\t1\0\xfe\r", 5),
         blanks(8) + "1\xfe",
         "?" + blanks(9) + "1\xfe",
         ""},
        {"input redirected: the byte 3 is the break key",
         in,
         {},
         "12\x03"
         "34\r",
         std::nullopt,
         "? 12",
         "",
         errors::userBreak},
        {"both redirected: nothing on the screen, the line once on the output",
         both,
         {},
         "0.5\r",
         "0.5",
         "",
         "? 0.5"},
        {"both redirected: editing keys, the line still once",
         both,
         {},
         "0.6\x08"
         "5\x1d\x1d\r",
         "0.5",
         "",
         "? 0.5"},
        {"both redirected: the warning beep goes to the output",
         both,
         {},
         "1\xfe\r",
         "1",
         "",
         "? \a1"},
        {"both redirected: the end of the input writes what is left after the cursor",
         both,
         {},
         "0.5\x0b",
         std::nullopt,
         "",
         "? 0.5",
         errors::inputPastEndOfFile},
        {"both redirected: the end of the input writes the text, not the pending batch",
         both,
         {},
         "123\x0b"
         "9",
         std::nullopt,
         "",
         "? 123",
         errors::inputPastEndOfFile},
        {"both redirected: the end of the input writes the tail from the cursor",
         both,
         {},
         "abc\x1d"
         "12",
         std::nullopt,
         "",
         "? c",
         errors::inputPastEndOfFile},
    };
}

class RedirectionTable : public ::testing::TestWithParam<RedirectionCase> {};

TEST_P(RedirectionTable, RoutesTheEcho) {
    const RedirectionCase& c = GetParam();
    EntryRun run({80, 25}, {1, 1}, c.redirected);
    run.prompt("? ");
    // Both sources are filled in every case, but the table gives content to only one: keys when
    // the input is the console, bytes when it is redirected.
    run.type(c.keys);
    run.redirect(c.bytes);
    EXPECT_EQ(run.enter(), c.text);
    EXPECT_EQ(run.raised, c.raised);
    EXPECT_EQ(run.sim.rowText(1), c.screenRow1);
    // Must stay blank in every case, even after 80 letters have filled row 1. The entry does not
    // write the line end itself, and no expected output holds one either.
    EXPECT_EQ(run.sim.rowText(2), "");
    EXPECT_EQ(run.sim.standardOutput, c.output);
    // With both streams redirected the screen cursor is left alone.
    if (c.redirected.input && c.redirected.output) {
        EXPECT_EQ(run.sim.shape, (platform::CursorShape{6, 7}));
    }
}

// The names must be unique within this table only, because the fixture's name is part of the full
// test name.
INSTANTIATE_TEST_SUITE_P(LineEntry, RedirectionTable, ::testing::ValuesIn(redirectionCases()),
                         [](const auto& test) {
                             return testing_support::caseName(test.param.name);
                         });

}  // namespace
}  // namespace console::testing

// The oracle of the fuzz harnesses on hand-made transcripts, so that a fault it reports is the
// program's; and the whole sim run check on a few runs of each kind.
#include <gtest/gtest.h>

#include "support/transcript/dialogue_check.h"
#include "support/transcript/sim_run_check.h"
#include "support/typing/sim_keys.h"

namespace testing_support {
namespace {

using Rows = std::vector<std::string>;

// These strings must stay above the transcript table, which copies them: objects in one file are
// initialised in the order of their definitions.
const std::string title = "Calculate the arcsine(x)";
const std::string request = "PRESS ANY KEY TO CONTINUE";
const std::string hitAnyKey = "Hit any key to return to system";
const std::string overflowReport = "Overflow in module QUORVEL  at address 0001:0098";
// The first value is the row width, 0 for redirected output, whose lines do not wrap. The second
// is true where the error wait is due. The third lists the characters that leftovers of a wrapped
// entry may consist of: with " f" a row of f passes and a row with g is a fault.
const DialogueForm screen80{80, true, ""};
const DialogueForm redirected{0, false, ""};

struct TranscriptCase {
    const char* name;
    Rows rows;
    DialogueForm form;
    bool wellFormed;
};

// Many rejected transcripts are an accepted one with a single change, so that the verdict hangs on
// that change: the typical run without its last row must fail. The narrow forms are cut by hand.
// The title has 24 characters, so 20 columns give rows of 20 and 4; the overflow report has
// exactly 48, so in 48 columns it fills its row and the cursor moves on, which leaves one more
// empty row before the wait.
const TranscriptCase transcriptCases[] = {
    {"typical run",
     {title, "Input x? 0.5", "The arcsine( .5 )= .5235987755982989", "", request},
     screen80,
     true},
    {"complex result and trailing empty rows",
     {title, "Input x? 2", "The arcsine( 2 )=( 1.570796326794897 ,-1.316957896924817 )", "",
      request, "", ""},
     screen80,
     true},
    {"redos with messages, a typed text that looks like the dialogue",
     {title, "Input x? abc", "", "Redo from start", "Input x? 1e999", "", "Overflow",
      "Redo from start", "Input x? Redo from start", "", "Redo from start", "Input x?",
      "The arcsine( 0 )= 0", "", request},
     screen80,
     true},
    {"overflow with the error wait",
     {title, "Input x? 1e308", "", overflowReport, "", hitAnyKey},
     screen80,
     true},
    {"break with the error wait", {title, "Input x? 12*Break*", hitAnyKey}, screen80, true},
    {"break on redirected output", {title, "Input x? 12*Break*"}, redirected, true},
    {"end of redirected input in the entry",
     {title, "Input x? 0.", "Input past end of file in module QUORVEL  at address 0001:0042", ""},
     redirected,
     true},
    {"rows of 20 columns: wrapped texts and a result spread by the fit rule",
     {"Calculate the arcsin", "e(x)", "Input x? 12345678901", "234567890", "The arcsine(",
      " 1.234567890123457D+",  // a number longer than the row wraps
      "19 )=(", " 1.570796326794897 ", ",-44.65269689186404", ")", "", "PRESS ANY KEY TO CON",
      "TINUE"},
     {20, true, ""},
     true},
    {"a report filling its last row leaves an empty row",
     {title, "Input x? 1e308", "", "Overflow in module QUORVEL  at address 0001:0098", "", "",
      hitAnyKey},
     {48, true, ""},
     true},
    {"leftovers of a wrapped entry after Enter in its middle",
     {"Calculate the arcsin", "e(x)", "Input x? 8A<[e1 sof", "ffffffffffffffffffff",
      "Redo from startfffff", "Input x? ff", "The arcsine( 0 )= 0", "ffffffffffffffffffff",
      "PRESS ANY KEY TO CON", "TINUEfffffffffffffff", "fffff"},
     {20, true, " f"},
     true},
    {"a leftover that was never typed",
     {"Calculate the arcsin", "e(x)", "Input x? f", "ffffffffffffffffffff", "Redo from start",
      "Input x? 0", "The arcsine( 0 )= 0", "g", "PRESS ANY KEY TO CON", "TINUE"},
     {20, true, " f"},
     false},
    {"no title",
     {"Input x? 0.5", "The arcsine( .5 )= .5235987755982989", "", request},
     screen80,
     false},
    {"result without a prompt",
     {title, "The arcsine( .5 )= .5235987755982989", "", request},
     screen80,
     false},
    {"no key request",
     {title, "Input x? 0.5", "The arcsine( .5 )= .5235987755982989", ""},
     screen80,
     false},
    {"text after the key request",
     {title, "Input x? 0.5", "The arcsine( .5 )= .5235987755982989", "", request, "x"},
     screen80,
     false},
    {"redo without its empty row",
     {title, "Input x? abc", "Redo from start", "Input x? 0", "The arcsine( 0 )= 0", "", request},
     redirected,
     false},
    // On the screen the rows of a wrapped entry may hold anything, so only the lines of
    // redirected output tell the messages between an entry and its redo exactly.
    {"a redo message that is not one",
     {title, "Input x? abc", "", "Division by zero", "Redo from start", "Input x? 0",
      "The arcsine( 0 )= 0", "", request},
     redirected,
     false},
    {"the error wait missing", {title, "Input x? 1e308", "", overflowReport}, screen80, false},
    {"an error wait that is not due",
     {title, "Input x? 1e308", "", overflowReport, "", hitAnyKey},
     redirected,
     false},
    {"a location in lower case",
     {title, "Input x? 1e308", "", "Overflow in module QUORVEL  at address 0001:00af"},
     redirected,
     false},
    {"a result line with a broken number",
     {title, "Input x? 0.5", "The arcsine( .5 )= .52359.87", "", request},
     screen80,
     false},
};

TEST(DialogueCheck, HandMadeTranscripts) {
    for (const TranscriptCase& c : transcriptCases) {
        SCOPED_TRACE(c.name);
        const auto problem = dialogueProblem(c.rows, c.form);
        // An empty optional means a well-formed transcript. The message shows why a good one was
        // refused; for a bad one that was accepted there is no reason to show.
        EXPECT_EQ(!problem.has_value(), c.wellFormed) << problem.value_or("");
    }
}

// Only the pair CR LF ends a line. A text that ends with the pair has an empty last row, which the
// transcript for the end of redirected input relies on, and a lone CR or LF stays inside its row.
TEST(DialogueCheck, OutputLinesSplitAtEveryLineEnd) {
    EXPECT_EQ(outputLines("a\r\n\r\nb"), (Rows{"a", "", "b"}));
    EXPECT_EQ(outputLines("a\r\n"), (Rows{"a", ""}));
    EXPECT_EQ(outputLines("a\rb\n"), (Rows{"a\rb\n"}));
}

// Leading blanks are dropped and trailing ones kept. A value of blanks alone echoes nothing, not
// even the line end.
TEST(DialogueCheck, TheSwitchEchoIsTheValueAfterItsBlanks) {
    EXPECT_EQ(switchEcho("  soft"), "soft\r\n");
    EXPECT_EQ(switchEcho("a b "), "a b \r\n");
    EXPECT_EQ(switchEcho("   "), "");
}

// Copies the text, so the result may outlive the view. A zero byte inside a literal would cut the
// input short, because the view takes its length from the terminator.
std::deque<std::uint8_t> bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// Runs are built by copying an earlier one and changing a few fields, so a change to typical or
// bothRedirected reaches the runs copied from it. For example, screenOnly has the unfinished input
// of endOfInput and the switch value of bothRedirected.
TEST(SimRunCheck, RunsOfEachKindPass) {
    SimRun typical;
    typical.keys = typed("0.5\r");
    SimRun tiny = typical;
    // On two rows of 20 columns the title alone fills the screen, so the redo and the overflow
    // report have to scroll.
    tiny.size = {20, 2};
    tiny.keys = typed("abc\r1e308\r");
    SimRun slowTyping = typical;
    slowTyping.keys = typed("12\b3\t4\r");
    slowTyping.typingRhythm = 0xA5;
    SimRun lastRow = typical;
    lastRow.startRow = 25;
    SimRun breakKey;
    breakKey.keys = typed("12");
    breakKey.keys.push_back(ctrlC);
    SimRun bothRedirected;
    bothRedirected.outputRedirected = bothRedirected.inputRedirected = true;
    // The first line is refused and asked for again; the second, -2, takes the complex path.
    bothRedirected.input = bytes("x\r\n-2\r\n");
    bothRedirected.no87 = "  soft";
    SimRun endOfInput = bothRedirected;
    // The input ends without a line end, so the entry runs into the end of the file.
    endOfInput.input = bytes("0.");
    SimRun breakByte = bothRedirected;
    // The break arrives as byte 3 of the redirected input, not as a key.
    breakByte.input = bytes("1\x03");
    SimRun screenOnly = endOfInput;
    screenOnly.outputRedirected = false;
    SimRun keysToFile = typical;
    keysToFile.outputRedirected = true;
    for (const SimRun& run : {typical, slowTyping, tiny, lastRow, breakKey, bothRedirected,
                              endOfInput, breakByte, screenOnly, keysToFile}) {
        // On failure the optional prints the problem that was found.
        EXPECT_EQ(simRunProblem(run), std::nullopt);
    }
}

}  // namespace
}  // namespace testing_support

#pragma once
// The oracle of the fuzz harnesses: whether a transcript of one whole run holds the program's
// own texts in the order of the dialogue, and nothing after its end.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

struct DialogueForm {
    // The screen width at which rows wrap; 0 for redirected standard output, where only the
    // fit rule breaks a line.
    int width = 0;
    // Both standard streams are the console, so a fatal report and a break are followed by the
    // error wait.
    bool errorWait = false;
    // The characters that typed text may leave behind on the screen: after Enter in the middle
    // of an entry that wraps, the dialogue goes on from the cursor's row and the rest of the
    // text stays on the rows it then passes. Those rows are only checked to start with their
    // texts, and the numbers of the result line are not checked.
    std::string leftovers;
};

// The rows of the transcript, each without its trailing blanks. Returns what is wrong, or
// nothing when the dialogue is well formed.
std::optional<std::string> dialogueProblem(const std::vector<std::string>& rows, DialogueForm form);

// What the start-up writes to standard output for a NO87 entry with this value: the value
// after its leading blanks and a line end, or nothing when no more is left.
std::string switchEcho(std::string_view value);

// Redirected standard output as lines: split at every CR LF.
std::vector<std::string> outputLines(std::string_view bytes);

}  // namespace testing_support

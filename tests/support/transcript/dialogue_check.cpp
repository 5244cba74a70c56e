#include "support/transcript/dialogue_check.h"

#include <algorithm>
#include <regex>

namespace testing_support {

namespace {

constexpr std::string_view title = "Calculate the arcsine(x)";
constexpr std::string_view prompt = "Input x?";
constexpr std::string_view redo = "Redo from start";
constexpr std::string_view resultStart = "The arcsine(";
constexpr std::string_view keyRequest = "PRESS ANY KEY TO CONTINUE";
constexpr std::string_view hitAnyKey = "Hit any key to return to system";
constexpr std::string_view breakReport = "*Break*";
constexpr std::string_view locationPart = " in module QUORVEL  at address ";
constexpr std::string_view endOfInput = "Input past end of file";
constexpr std::string_view redoMessages[] = {"Overflow", "Type mismatch"};
constexpr std::string_view fatalMessages[] = {
    "Illegal function call", "Overflow",          "Division by zero", "Device timeout",
    "Device fault",          "Out of paper",      "Device I/O error", endOfInput,
    "Device unavailable",    "Permission denied", "Disk not ready",   "Disk-media error",
    "Unprintable error"};
constexpr std::size_t longestResultLine = 120;
constexpr int mostResultLines = 8;  // the fit rule breaks the result line before each item

bool isLocation(std::string_view text) {
    static const std::regex location("[0-9A-F]{4}:[0-9A-F]{4}");
    return std::regex_match(text.begin(), text.end(), location);
}

// The result line with its blanks removed, which the fit rule and the wrap may have spread over
// several rows.
bool isResultLine(const std::string& text) {
    static const std::string number = R"(-?(\d+\.?\d*|\.\d+)(D[+-]\d+)?)";
    static const std::regex result("Thearcsine\\(" + number + "\\)=(" + number + "|\\(" + number +
                                   "," + number + "\\))");
    return std::regex_match(text, result);
}

// A backtracking parse of the rows: the typed text on the prompt rows is arbitrary, so where an
// entry ends is found by trying every row count it may take.
class DialogueParser {
  public:
    DialogueParser(const std::vector<std::string>& rows, DialogueForm form)
        : rows_(rows), form_(form), attemptTried_(rows.size() + 1, false) {}

    bool wellFormed() {
        const int next = fixed(0, title);
        return next >= 0 && attempts(next);
    }
    int furthest() const { return furthest_; }

  private:
    int count() const { return static_cast<int>(rows_.size()); }

    int rowsFor(std::size_t length) const {
        if (form_.width == 0) return 1;
        const std::size_t width = static_cast<std::size_t>(form_.width);
        return std::max(1, static_cast<int>((length + width - 1) / width));
    }

    // The text of n rows as one line: rows padded to the width, trailing blanks removed.
    std::string joined(int first, int n) const {
        std::string text;
        for (int i = 0; i < n; ++i) {
            const std::string& row = rows_[static_cast<std::size_t>(first + i)];
            text += row;
            if (form_.width > 0 && i + 1 < n && row.size() < static_cast<std::size_t>(form_.width))
                text.append(static_cast<std::size_t>(form_.width) - row.size(), ' ');
        }
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    }

    int reached(int row) {
        furthest_ = std::max(furthest_, row);
        return row;
    }

    // Each returns the row after what it matched, or -1.
    bool leftoverOnly(std::string_view text) const {
        return text.find_first_not_of(form_.leftovers) == std::string_view::npos;
    }

    // The text ends with the part, but for what typed text left behind after it.
    bool endsWithLeftovers(std::string_view text, std::string_view part) const {
        const std::size_t at = text.rfind(part);
        return at != std::string_view::npos && leftoverOnly(text.substr(at + part.size()));
    }

    int fixed(int row, std::string_view text) {
        const int n = rowsFor(text.size());
        if (row < 0 || row + n > count()) return -1;
        const std::string found = joined(row, n);
        if (!found.starts_with(text) || !leftoverOnly(std::string_view(found).substr(text.size())))
            return -1;
        return reached(row + n);
    }

    int empty(int row) {
        if (row < 0 || row >= count() || !leftoverOnly(rows_[static_cast<std::size_t>(row)]))
            return -1;
        return reached(row + 1);
    }

    bool restEmpty(int row) {
        for (; row < count(); ++row) {
            if (empty(row) < 0) return false;
        }
        return true;
    }

    // A row that failed once as the start of an attempt fails every time. On the screen an
    // entry may take any number of rows: redrawing a text taller than the window scrolls it.
    bool attempts(int row) {
        if (attemptTried_[static_cast<std::size_t>(row)]) return false;
        attemptTried_[static_cast<std::size_t>(row)] = true;
        if (row >= count() || !rows_[static_cast<std::size_t>(row)].starts_with(prompt))
            return false;
        const int most = form_.width == 0 ? 1 : count() - row;
        for (int n = 1; n <= most; ++n) {
            // The end of the entry is all that tells how it ended; a text wraps across two rows.
            const int tail = std::min(n, 2);
            if (afterEntry(reached(row + n), joined(row + n - tail, tail))) return true;
        }
        return false;
    }

    bool afterEntry(int row, const std::string& entryEnd) {
        if (endsWithLeftovers(entryEnd, breakReport) && errorWaitThenEnd(row, false)) return true;
        if (fatalReport(row, false) || result(row)) return true;
        const int blank = empty(row);
        return blank >= 0 && (redoThenAttempts(blank) || fatalReport(blank, true));
    }

    bool redoThenAttempts(int row) {
        int next = fixed(row, redo);
        if (next >= 0 && attempts(next)) return true;
        for (std::string_view message : redoMessages) {
            next = fixed(fixed(row, message), redo);
            if (next >= 0 && attempts(next)) return true;
        }
        return false;
    }

    // Only the end of redirected input comes before the entry was ended by Enter.
    bool fatalReport(int row, bool afterEnter) {
        if (row >= count()) return false;
        // Most rows are tried as a report: its first characters are enough to refuse them.
        const std::string& first = rows_[static_cast<std::size_t>(row)];
        for (std::string_view message : fatalMessages) {
            if ((message == endOfInput) == afterEnter) continue;
            if (!first.starts_with(message.substr(0, 8))) continue;
            const std::string start = std::string(message) + std::string(locationPart);
            const std::size_t length = start.size() + 9;
            const int n = rowsFor(length);
            if (row + n > count()) continue;
            const std::string text = joined(row, n);
            if (!text.starts_with(start) ||
                !isLocation(std::string_view(text).substr(start.size(), 9)) ||
                !leftoverOnly(std::string_view(text).substr(std::min(length, text.size()))))
                continue;
            const int next = reached(row + n);
            if (errorWaitThenEnd(next, true)) return true;
            // The teletype wraps at once at the right edge, so a report that fills its last
            // row leaves an empty row before the line end.
            if (form_.width > 0 && length % static_cast<std::size_t>(form_.width) == 0 &&
                errorWaitThenEnd(empty(next), true))
                return true;
        }
        return false;
    }

    bool errorWaitThenEnd(int row, bool emptyRowFirst) {
        if (row < 0) return false;
        if (!form_.errorWait) return restEmpty(row);
        const int next = fixed(emptyRowFirst ? empty(row) : row, hitAnyKey);
        return next >= 0 && restEmpty(next);
    }

    bool result(int row) {
        const int most = rowsFor(longestResultLine) + mostResultLines;
        const bool withLeftovers = !form_.leftovers.empty();
        if (withLeftovers &&
            (row >= count() || !rows_[static_cast<std::size_t>(row)].starts_with(resultStart)))
            return false;
        std::string text;
        for (int n = 1; n <= most && row + n <= count(); ++n) {
            text += rows_[static_cast<std::size_t>(row + n - 1)];
            std::erase(text, ' ');
            if (!withLeftovers && !isResultLine(text)) continue;
            const int request = fixed(empty(reached(row + n)), keyRequest);
            if (request >= 0 && restEmpty(request)) return true;
        }
        return false;
    }

    const std::vector<std::string>& rows_;
    DialogueForm form_;
    std::vector<bool> attemptTried_;
    int furthest_ = 0;
};

}  // namespace

std::optional<std::string> dialogueProblem(const std::vector<std::string>& rows,
                                           DialogueForm form) {
    DialogueParser parser(rows, form);
    if (parser.wellFormed()) return std::nullopt;
    const int row = std::min(parser.furthest(), static_cast<int>(rows.size()) - 1);
    if (row < 0) return "the transcript is empty";
    return "the dialogue breaks off at row " + std::to_string(row + 1) + ": \"" +
           rows[static_cast<std::size_t>(row)] + "\"";
}

std::string switchEcho(std::string_view value) {
    value.remove_prefix(std::min(value.find_first_not_of(' '), value.size()));
    return value.empty() ? std::string() : std::string(value) + "\r\n";
}

std::vector<std::string> outputLines(std::string_view bytes) {
    std::vector<std::string> lines;
    for (;;) {
        const std::size_t end = bytes.find("\r\n");
        lines.emplace_back(bytes.substr(0, end));
        if (end == std::string_view::npos) return lines;
        bytes.remove_prefix(end + 2);
    }
}

}  // namespace testing_support

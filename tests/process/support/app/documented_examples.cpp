/*
 * Pulls example commands and their expected output out of documentation text. Both public
 * functions hand examplesBetween their block delimiters and a per-line conversion; it collects the
 * lines of one block at a time and passes them to addExamplesOfBlock, which appends to one shared
 * result. Conversion happens before the prompts are looked for, so these are matched in the
 * converted text.
 */
#include "support/app/documented_examples.h"

#include <sstream>
#include <utility>

namespace app::testing {

namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

bool startsWith(const std::string& line, const std::string& prefix) {
    return line.compare(0, prefix.size(), prefix) == 0;
}

void addExamplesOfBlock(const std::vector<std::string>& block,
                        std::vector<DocumentedExample>& examples) {
    const std::string prompt = "$ ";
    const std::string continuation = "> ";
    // This check also guarantees that the first line pushes an example, so back() below never
    // touches an empty vector or an example of an earlier block.
    if (block.empty() || !startsWith(block.front(), prompt)) return;
    for (const std::string& line : block) {
        if (startsWith(line, prompt)) {
            examples.push_back({line.substr(prompt.size()), {}});
        } else if (examples.back().output.empty() && startsWith(line, continuation)) {
            // Only lines before the first output line can continue a command: "$ a" then "> b"
            // gives the command "a\nb", while a later "> c" is output.
            examples.back().command.append(1, '\n').append(line, continuation.size());
        } else {
            examples.back().output.push_back(line);
        }
    }
}

// The blocks between an opening and a closing line, each line put through `convert`.
template <typename Convert>
std::vector<DocumentedExample> examplesBetween(const std::string& text, const std::string& open,
                                               const std::string& close, Convert convert) {
    std::vector<DocumentedExample> examples;
    std::vector<std::string> block;
    bool inside = false;
    for (const std::string& line : linesOf(text)) {
        // Markdown opens and closes with the same prefix, so `inside` decides which one a line is.
        if (!inside && startsWith(line, open)) {
            inside = true;
            block.clear();
        } else if (inside && startsWith(line, close)) {
            inside = false;
            addExamplesOfBlock(block, examples);
        } else if (inside) {
            block.push_back(convert(line));
        }
    }
    return examples;
}

// The escapes that the manual page's examples use.
std::string withoutRoffEscapes(const std::string& line) {
    static const std::pair<std::string, std::string> escapes[] = {
        {"\\e", "\\"}, {"\\-", "-"}, {"\\(aq", "'"}, {"\\(dq", "\""}, {"\\(ga", "`"}, {"\\&", ""}};
    std::string plain;
    for (std::size_t at = 0; at < line.size();) {
        bool replaced = false;
        for (const auto& [escape, character] : escapes) {
            // Replaced text is not scanned again: "\e-" becomes "\-" and stays so. No escape is a
            // prefix of another, so their order does not matter.
            if (line.compare(at, escape.size(), escape) == 0) {
                plain += character;
                at += escape.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) plain += line[at++];
    }
    return plain;
}

}  // namespace

std::vector<DocumentedExample> markdownExamples(const std::string& text) {
    return examplesBetween(text, "```", "```", [](const std::string& line) { return line; });
}

std::vector<DocumentedExample> manualPageExamples(const std::string& text) {
    return examplesBetween(text, ".EX", ".EE", withoutRoffEscapes);
}

}  // namespace app::testing

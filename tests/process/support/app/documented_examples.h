#pragma once
// The examples of the README and of the manual page: a block whose first line starts with
// "$ " holds one or more examples, each a command line after "$ " (continued on the lines
// after it that start with "> ", as the shell prompts for them) and the output shown on the
// lines below it.

#include <string>
#include <vector>

namespace app::testing {

struct DocumentedExample {
    std::string command;
    std::vector<std::string> output;
};

// The fenced code blocks of a Markdown text.
std::vector<DocumentedExample> markdownExamples(const std::string& text);

// The .EX ... .EE blocks of a manual page, with the roff escapes they use undone. An escape
// it does not know is kept as it stands, so that the example fails instead of passing changed.
std::vector<DocumentedExample> manualPageExamples(const std::string& text);

}  // namespace app::testing

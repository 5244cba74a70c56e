// Every example in the README and in the manual page, run by a shell against the built
// program: the output each shows must be the output it gives, so the documents cannot drift
// from the program.
#include <gtest/gtest.h>

#include "support/app/documented_examples.h"
#include "support/file_contents.h"
#include "support/shell_run.h"

namespace app::testing {
namespace {

std::string sourceFile(const std::string& name) {
    return testing_support::fileContents(std::string(ARCSINE_SOURCE_DIR) + "/" + name);
}

// Documents do not keep the trailing blanks of a row (a real result line ends with one): they
// are dropped on both sides. The byte tests hold the exact bytes.
std::vector<std::string> withoutTrailingBlanks(std::vector<std::string> rows) {
    for (std::string& row : rows) row.erase(row.find_last_not_of(' ') + 1);
    return rows;
}

// The rows a reader sees: a line end is CR LF or LF.
std::vector<std::string> rowsOf(const std::string& output) {
    std::vector<std::string> rows;
    std::istringstream stream(output);
    for (std::string row; std::getline(stream, row);) {
        if (!row.empty() && row.back() == '\r') row.pop_back();
        rows.push_back(row);
    }
    return withoutTrailingBlanks(rows);
}

void expectEveryExampleHolds(const std::string& document,
                             const std::vector<DocumentedExample>& examples) {
    ASSERT_FALSE(examples.empty()) << document << " shows no example";
    for (const DocumentedExample& example : examples) {
        const testing_support::ShellRun run = testing_support::runShellCommand(example.command);
        EXPECT_EQ(rowsOf(run.output), withoutTrailingBlanks(example.output))
            << document << ": $ " << example.command;
        EXPECT_EQ(run.exitCode, 0) << document << ": $ " << example.command;
    }
}

TEST(DocumentedExamples, TheReadmeShowsWhatTheProgramWrites) {
    expectEveryExampleHolds("README.md", markdownExamples(sourceFile("README.md")));
}

TEST(DocumentedExamples, TheManualPageShowsWhatTheProgramWrites) {
    expectEveryExampleHolds("doc/arcsine.1", manualPageExamples(sourceFile("doc/arcsine.1")));
}

}  // namespace
}  // namespace app::testing

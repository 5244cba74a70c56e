// The built program itself on random and mutated redirected input, for as many seconds as
// ARCSINE_BINARY_FUZZ_SECONDS asks (skipped without it, so the suite stays fast): every run
// must exit with code 0, not die by a signal, and write a well-formed dialogue.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <random>

#include "support/program_run.h"
#include "support/transcript/dialogue_check.h"

namespace testing_support {
namespace {

// Whole inputs to start from: the three kinds of line end, numbers at and beyond a double's range,
// control characters and malformed numbers.
const std::string seeds[] = {
    "0.5\r\n",   "abc\r1e999\r5.5%\r-2\r\n",
    "1e308\r",   "12\x03",
    "0.5\n",     "\r\r\r",
    "1,2\r,1\r", "&HFFFF\r",
    "-1e20\rk",  "1.0000000000000002\r",
    " - 5 \r",   "\t\b\x1b\x7f.5\r",
};
// Pieces to insert, among them incomplete UTF-8 sequences: 0xE2 0x82 lacks the last byte of the
// euro sign that follows it. Two insertions can also join into a whole character.
const std::string fragments[] = {
    "\xc3",     "\xa9",  "\xe2\x82", "\xe2\x82\xac",
    "\xf0\x9f", "\xfe",  "\xff",     "\x03",
    "\r",       "\n",    "\r\n",     "\x1b[A",
    "\x1b[D",   "\x1bO", "\t",       "\b",
    "\x7f",     "e",     "D",        ".",
    "-",        "%",     "&",        "#",
    "!",        ",",     "1e3",      "9999999999",
};
constexpr std::size_t longestInput = 8192;  // far below a pipe's capacity, so writing never blocks

// Every choice is drawn from one generator, so a seed repeats the same series of inputs and
// environments. Adding, removing or reordering a draw changes everything after it for that seed.
class Mutator {
  public:
    explicit Mutator(unsigned seed) : random_(seed) {}

    // One input in four starts as up to 599 random bytes, the others as a seed text; up to seven
    // mutations follow, and one in three is then cut at a random point, even inside a character. A
    // mutation adds at most 599 bytes, so the longest text is 599 + 7 * 599 = 4792 bytes; the
    // final limit matters once these numbers grow.
    std::string input() {
        std::string text = pick(4) == 0 ? randomBytes(below(600)) : std::string(pickOf(seeds));
        for (int steps = below(8); steps > 0; --steps) mutate(text);
        if (pick(3) == 0) text.resize(below(static_cast<int>(text.size()) + 1));
        if (text.size() > longestInput) text.resize(longestInput);
        return text;
    }

    // Three runs in four get no extra variable. The value's bytes start at the space, as an
    // environment string cannot hold a zero byte.
    std::vector<std::string> environment() {
        if (pick(4) != 0) return {};
        return {"NO87=" + randomBytes(below(6), ' ')};
    }

  private:
    // Gives 0 to n - 1, so n must be at least 1; callers that pass a text's size add 1, which also
    // covers the empty text.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    int pick(int n) { return below(n); }
    template <typename T, std::size_t N>
    const T& pickOf(const T (&items)[N]) {
        return items[below(static_cast<int>(N))];
    }

    std::string randomBytes(int length, int lowest = 0) {
        std::string bytes;
        for (int i = 0; i < length; ++i) bytes += static_cast<char>(lowest + below(256 - lowest));
        return bytes;
    }

    void mutate(std::string& text) {
        // The position may equal the size: an insertion then appends, and an erasure removes
        // nothing. Erasing past the end stops at the end.
        const std::size_t at = static_cast<std::size_t>(below(static_cast<int>(text.size()) + 1));
        switch (pick(6)) {
            case 0:
                text.insert(at, pickOf(fragments));
                break;
            case 1:
                text.insert(at, randomBytes(1 + below(4)));
                break;
            case 2:
                text.erase(at, static_cast<std::size_t>(below(4)));
                break;
            case 3:
                // Between 200 and 599 ones; from 310 on, such a number no longer fits in a double.
                text.insert(at, static_cast<std::size_t>(200 + below(400)), '1');
                break;
            case 4:
                text.insert(at, 1, static_cast<char>(below(32)));
                break;
            default:
                text.insert(at, pickOf(seeds));
                break;
        }
    }

    std::mt19937 random_;
};

// Bytes outside printable ASCII become \xNN, as 0x1B becomes \x1B, so a failing input can be read
// in the log.
std::string printable(const std::string& bytes) {
    std::string text;
    for (unsigned char byte : bytes) {
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, byte >= 0x20 && byte < 0x7F ? "%c" : "\\x%02X",
                      byte);
        text += escaped;
    }
    return text;
}

// Gives the first problem found, or nothing for a good run. The signal is checked first, since an
// exit code means nothing after one, and the echo must be confirmed before its length is cut off
// the output.
std::optional<std::string> runProblem(const ProgramRun& run, const std::string& echo) {
    if (run.termSignal != 0) return "ended by signal " + std::to_string(run.termSignal);
    if (run.exitCode != 0) return "exit code " + std::to_string(run.exitCode);
    if (!run.output.starts_with(echo)) return std::string("the NO87 echo is missing");
    return dialogueProblem(outputLines(std::string_view(run.output).substr(echo.size())),
                           {0, false, ""});
}

TEST(BinaryFuzz, RedirectedRunsEndWellFormed) {
    const char* seconds = std::getenv("ARCSINE_BINARY_FUZZ_SECONDS");
    if (seconds == nullptr) GTEST_SKIP() << "set ARCSINE_BINARY_FUZZ_SECONDS to run";
    const char* seedText = std::getenv("ARCSINE_BINARY_FUZZ_SEED");
    // The seed is printed at the end; given back through the variable, it repeats the inputs,
    // though the time allowed decides how many of them run.
    const unsigned seed =
        seedText != nullptr ? static_cast<unsigned>(std::atol(seedText)) : std::random_device{}();
    Mutator mutator(seed);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(seconds));
    long runs = 0, failures = 0;
    // Five failures end the run early, so one fault does not flood the log.
    while (std::chrono::steady_clock::now() < end && failures < 5) {
        const std::string input = mutator.input();
        const std::vector<std::string> environment = mutator.environment();
        const ProgramRun run = runProgram(input, environment);
        ++runs;
        // The five characters dropped are "NO87=", which leaves the value whose echo is expected.
        if (const auto problem = runProblem(
                run, environment.empty() ? std::string() : switchEcho(environment[0].substr(5)))) {
            ++failures;
            ADD_FAILURE() << *problem << "\ninput: " << printable(input)
                          << "\nenvironment: " << (environment.empty() ? "" : environment[0])
                          << "\noutput: " << printable(run.output);
        }
    }
    std::printf("seed %u: %ld runs, %ld failing\n", seed, runs, failures);
}

}  // namespace
}  // namespace testing_support

// The folders of src/ and what each may include, so that the arrows between them point down
// only. A file's folder is the first part of its path under src/; the process entry main.cpp
// and the program in app/ may include any folder. The concrete implementations are named only
// from inside themselves and by the one place that picks each: the start-up's choice of the
// arithmetic picks numeric/soft or numeric/x87, the process entry picks a platform folder.
// platform/terminal/ is no platform but the terminal logic below the platforms of a terminal:
// it includes only the headers of platform/ itself, and only those platforms (posix/, web/)
// include it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::map<std::string, std::set<std::string>> allowedFolders = {
    {"platform", {}},
    {"errors", {}},
    {"numeric", {"errors"}},
    {"console", {"numeric", "platform", "errors"}},
    {"runtime", {"console", "numeric", "platform", "errors"}},
};

constexpr std::string_view arithmeticPicker = "runtime/arithmetic_selection.cpp";
constexpr std::string_view platformPicker = "main.cpp";
constexpr std::string_view terminalLogic = "platform/terminal";
const std::set<std::string, std::less<>> terminalPlatforms = {"platform/posix", "platform/web"};

std::string folderOf(std::string_view path) {
    const std::size_t slash = path.find('/');
    return std::string(slash == std::string_view::npos ? "" : path.substr(0, slash));
}

// The first two parts of the path ("platform/posix"); empty for a file of a top folder.
std::string subfolderOf(std::string_view path) {
    const std::size_t second = path.find('/', path.find('/') + 1);
    return std::string(second == std::string_view::npos ? "" : path.substr(0, second));
}

// "numeric/soft", "numeric/x87" or a platform folder that the path lies in; empty when it lies
// in none.
std::string concreteFolderOf(std::string_view path) {
    const std::string folder = subfolderOf(path);
    const bool concrete = folder == "numeric/soft" || folder == "numeric/x87" ||
                          (folderOf(folder) == "platform" && folder != terminalLogic);
    return concrete ? folder : "";
}

// Why the file (a path under src/) may not include the other; nothing when it may.
std::optional<std::string> violation(std::string_view file, std::string_view include) {
    const std::string user = subfolderOf(file);
    if (subfolderOf(include) == terminalLogic && user != terminalLogic &&
        !terminalPlatforms.contains(user)) {
        return "only the platforms of a terminal include " + std::string(terminalLogic) + "/";
    }
    const std::string concrete = concreteFolderOf(include);
    if (!concrete.empty() && concreteFolderOf(file) != concrete) {
        const bool arithmetic = folderOf(concrete) == "numeric";
        const std::string_view picker = arithmetic ? arithmeticPicker : platformPicker;
        if (file != picker) {
            return "only " + std::string(picker) + " names a concrete " +
                   (arithmetic ? "arithmetic" : "platform");
        }
    }
    const std::string from = folderOf(file);
    const std::string to = folderOf(include);
    const auto rule = allowedFolders.find(from);
    if (rule == allowedFolders.end() || from == to || rule->second.contains(to)) {
        return std::nullopt;
    }
    return from + "/ may not include " + (to.empty() ? std::string(include) : to + "/");
}

struct Include {
    std::string file;  // under src/
    int line;
    std::string included;
};

// Every #include "..." line of the sources under the folder.
std::vector<Include> includesUnder(const fs::path& source) {
    static const std::regex includeLine(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<Include> includes;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source)) {
        const fs::path& path = entry.path();
        if (!entry.is_regular_file() || (path.extension() != ".h" && path.extension() != ".cpp")) {
            continue;
        }
        const std::string file = path.lexically_relative(source).generic_string();
        std::ifstream in(path);
        std::string text;
        for (int line = 1; std::getline(in, text); ++line) {
            std::smatch match;
            if (std::regex_search(text, match, includeLine)) {
                includes.push_back({file, line, match[1]});
            }
        }
    }
    return includes;
}

TEST(Layers, EveryIncludeUnderSrcKeepsToTheFolderRules) {
    const fs::path source = ARCSINE_SOURCE_DIR;
    const std::vector<Include> includes = includesUnder(source);
    // The reader found the process entry's include of the program: it reads what it should.
    ASSERT_TRUE(std::any_of(includes.begin(), includes.end(),
                            [](const Include& include) {
                                return include.file == "main.cpp" &&
                                       include.included == "app/program_flow.h";
                            }))
        << "no includes read under " << source;
    for (const Include& include : includes) {
        const std::string where = include.file + ":" + std::to_string(include.line) +
                                  ": #include \"" + include.included + "\": ";
        if (!fs::exists(source / include.included)) {
            ADD_FAILURE() << where << "names no file under src/";
        } else if (const auto why = violation(include.file, include.included)) {
            ADD_FAILURE() << where << *why;
        }
    }
}

TEST(Layers, TheRulesRefuseTheUpwardAndTheConcreteIncludes) {
    struct Case {
        const char* file;
        const char* include;
        bool allowed;
    };
    const Case cases[] = {
        {"platform/posix/terminal.cpp", "platform/platform.h", true},
        {"platform/posix/terminal.cpp", "errors/run_time_error.h", false},
        {"platform/redirection_flags.cpp", "console/output/console.h", false},
        {"errors/message_catalogue.cpp", "numeric/extended.h", false},
        {"errors/message_catalogue.cpp", "errors/message_catalogue.h", true},
        {"numeric/arithmetic.cpp", "errors/run_time_error.h", true},
        {"numeric/arithmetic.cpp", "platform/platform.h", false},
        {"numeric/functions/pow.cpp", "numeric/functions/function_call.h", true},
        {"console/output/console.h", "errors/message_catalogue.h", true},
        {"console/output/console.h", "platform/redirection_flags.h", true},
        {"console/output/print_items.cpp", "runtime/process.h", false},
        {"console/input/key_poll.cpp", "app/program_flow.h", false},
        {"runtime/process.cpp", "console/output/console.h", true},
        {"runtime/process.cpp", "app/program_flow.h", false},
        {"app/program_flow.cpp", "runtime/process.h", true},
        // The concrete arithmetics.
        {"numeric/soft/add_subtract.cpp", "numeric/soft/wide.h", true},
        {"numeric/functions/pow.cpp", "numeric/soft/wide.h", false},
        {"numeric/x87/x87_arithmetic.cpp", "numeric/soft/wide.h", false},
        {"runtime/arithmetic_selection.cpp", "numeric/x87/x87_arithmetic.h", true},
        {"runtime/arithmetic_selection.cpp", "numeric/soft/soft_arithmetic.h", true},
        {"runtime/process.cpp", "numeric/soft/soft_arithmetic.h", false},
        {"app/program.cpp", "numeric/x87/x87_arithmetic.h", false},
        // The concrete platforms.
        {"main.cpp", "platform/posix/posix_platform.h", true},
        {"main.cpp", "platform/windows/windows_platform.h", true},
        {"main.cpp", "platform/web/web_platform.h", true},
        {"platform/web/page_terminal.h", "platform/posix/terminal.h", false},
        {"platform/posix/terminal.cpp", "platform/posix/terminal.h", true},
        {"platform/windows/console.cpp", "platform/posix/terminal.h", false},
        {"app/program.cpp", "platform/posix/posix_platform.h", false},
        {"runtime/process.cpp", "platform/sim/sim_platform.h", false},
        {"app/program.cpp", "platform/platform.h", true},
        // The terminal logic below the platforms of a terminal.
        {"platform/posix/terminal.cpp", "platform/terminal/screen_output.h", true},
        {"platform/web/web_platform.cpp", "platform/terminal/key_decoder.h", true},
        {"platform/terminal/key_decoder.cpp", "platform/terminal/pc_keys.h", true},
        {"platform/terminal/pc_keys.cpp", "platform/code_page_437.h", true},
        {"platform/terminal/output_buffer.h", "platform/posix/descriptor_sink.h", false},
        {"platform/terminal/key_decoder.cpp", "platform/sim/sim_platform.h", false},
        {"platform/terminal/key_decoder.cpp", "errors/run_time_error.h", false},
        {"platform/windows/console.cpp", "platform/terminal/screen_output.h", false},
        {"platform/sim/sim_platform.cpp", "platform/terminal/screen_output.h", false},
        {"platform/teletype.cpp", "platform/terminal/locale_text.h", false},
        {"console/input/key_poll.cpp", "platform/terminal/key_decoder.h", false},
        {"main.cpp", "platform/terminal/output_buffer.h", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(!violation(c.file, c.include).has_value(), c.allowed)
            << c.file << " including " << c.include;
    }
}

}  // namespace

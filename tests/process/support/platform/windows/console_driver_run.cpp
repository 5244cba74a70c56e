/*
 * Runs the console driver under wine on a pseudo-terminal and turns the report it leaves in a
 * temporary file into a DriverRun. runDriver builds the command line, runOnPty plays the terminal,
 * and once the run is over readReport goes through the file line by line, passing the lines of a
 * screen on to readLook. The terminal's bytes and the timeout come from the pty run, all else from
 * the report.
 */
#include "support/platform/windows/console_driver_run.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/pty_run.h"

namespace platform::windows::testing {

namespace {

std::string driverPath() {
    return windowsBuild() + "/console_driver.exe";
}

// A path of this machine as the Windows program finds it: wine's drive Z is the root.
std::string windowsPath(const std::string& path) {
    return "Z:" + path;
}

void readLook(std::istringstream& line, const std::string& word, Look& look) {
    if (word == "window") {
        line >> look.windowTop;
    } else if (word == "cursor") {
        line >> look.cursorRow >> look.cursorColumn;
    } else if (word == "shape") {
        line >> look.shapeSize >> look.shapeVisible;
    } else if (word == "running") {
        look.running = true;
    } else if (word == "row" || word == "attributes" || word == "above") {
        int row = 0;
        line >> row;
        std::string rest;
        std::getline(line, rest);
        auto& rows = word == "row" ? look.rows : word == "above" ? look.above : look.attributes;
        // The number's extraction leaves the separating blank in the rest, and just that one is
        // cut: "row 3  ab" stores " ab" under 3, so the row's own indentation survives.
        rows[row] = rest.empty() ? rest : rest.substr(1);
    }
}

void readReport(const std::string& path, DriverRun& run) {
    std::ifstream report(path);
    for (std::string text; std::getline(report, text);) {
        std::istringstream line(text);
        std::string word;
        line >> word;
        if (word == "look") {
            // Opens a new screen; the lines that follow fill it through looks.back() until the
            // next "look". Screen lines before the first one are dropped.
            run.looks.emplace_back();
        } else if (word == "failed") {
            run.failure = text.substr(word.size() + 1);
        } else if (word == "exit") {
            line >> run.exitCode;
        } else if (word == "input") {
            // The second word of the line is read only to step over it; the number is the third.
            line >> word >> run.inputAt;
        } else if (word == "given") {
            run.givenBack = text.substr(std::string("given back").size());
            if (!run.givenBack.empty()) run.givenBack.erase(0, 1);
        } else if (!run.looks.empty()) {
            readLook(line, word, run.looks.back());
        }
    }
}

}  // namespace

std::string windowsBuild() {
    const char* path = std::getenv("ARCSINE_WINDOWS_BUILD");
    // Made absolute because windowsPath puts "Z:" in front, which names a file only when the path
    // starts at the root.
    return path != nullptr ? std::filesystem::absolute(path).string() : std::string();
}

// The driver without its arguments only writes how it is used.
void prepareWine() {
    const pid_t child = fork();
    if (child == 0) {
        const int nowhere = open("/dev/null", O_RDWR);
        for (int stream : {0, 1, 2}) dup2(nowhere, stream);
        const std::string driver = driverPath();
        execl(ARCSINE_WINE_RUN, ARCSINE_WINE_RUN, driver.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    if (child > 0) waitpid(child, &status, 0);
}

DriverRun runDriver(int columns, int rows, const std::vector<std::string>& steps) {
    char reportPath[] = "/tmp/console_driver_XXXXXX";
    const int report = mkstemp(reportPath);
    // mkstemp is used for a name nobody else has. The descriptor is not needed, since the driver
    // gets the file by its path.
    close(report);
    std::vector<std::string> arguments = {ARCSINE_WINE_RUN, driverPath(), windowsPath(reportPath),
                                          windowsPath(windowsBuild() + "/arcsine.exe")};
    arguments.insert(arguments.end(), steps.begin(), steps.end());
    platform::testing::PtyRun terminal;
    terminal.columns = columns;
    terminal.rows = rows;
    const platform::testing::PtyResult result = platform::testing::runOnPty(terminal, [&] {
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only when execv fails. The report file then stays empty, so the run shows no
        // looks and an exit code of -1.
        return std::string("not started");
    });
    DriverRun run;
    readReport(reportPath, run);
    std::filesystem::remove(reportPath);
    run.terminalBytes = result.output;
    run.timedOut = result.timedOut;
    return run;
}

}  // namespace platform::windows::testing

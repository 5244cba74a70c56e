#pragma once
// The Windows program on the console that wine gives a Windows program on a pseudo-terminal,
// played by the console driver (driver/console_driver.cpp), and what it wrote down.

#include <map>
#include <string>
#include <vector>

namespace platform::windows::testing {

// The screen as the driver saw it; rows and columns counted from 1.
struct Look {
    int windowTop = 0;  // the buffer's row at the window's top
    int cursorRow = 0, cursorColumn = 0;
    int shapeSize = 0;  // in percent of the cell
    bool shapeVisible = false;
    bool running = false;                   // the program had not ended
    std::map<int, std::string> rows;        // without trailing blanks
    std::map<int, std::string> attributes;  // in runs: "07*24 1F*56"
    std::map<int, std::string> above;       // rows of the buffer above the window, not empty
};

struct DriverRun {
    std::vector<Look> looks;  // the last one after the program ended
    std::string failure;      // why the driver could not go on; empty when it could
    int exitCode = -1;
    std::string givenBack;      // "input-mode output-mode cursor" when all were
    long long inputAt = -1;     // the file pointer of an input file at the end
    std::string terminalBytes;  // what wine's console wrote to the terminal
    bool timedOut = false;
};

// Where the Windows build is, from ARCSINE_WINDOWS_BUILD; empty when it is not set.
std::string windowsBuild();

// Makes wine's prefix of the tests, once, outside the time limit of a run.
void prepareWine();

// The driver's steps, then the program's run, on a terminal of that size.
DriverRun runDriver(int columns, int rows, const std::vector<std::string>& steps);

}  // namespace platform::windows::testing

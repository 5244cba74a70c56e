// A person at a Windows console, played by a program: it starts the program under test on the
// console it runs on, types key records into the console's input, sends the break, and writes
// down what the console shows, for a test on the other side of the terminal to compare.
//
//   console_driver REPORT PROGRAM STEP...
//
// Before "start" (rows and columns count within the window, but for buffer and window):
//   buffer=ROWS      gives the screen buffer that many rows
//   window=ROW       moves the window down the buffer to start at that row of it
//   paint=ATTRIBUTE  blanks the window in that attribute (hexadecimal)
//   row=N:TEXT       shows TEXT on row N
//   at=ROW:COLUMN    places the cursor
//   shape=SIZE       sizes the cursor, in percent of the cell
//   input=TEXT       makes the program's standard input a pipe that holds TEXT (\r a carriage
//                    return) and stays open
//   inputfile=PATH   makes the program's standard input the file PATH, read from its start
//   output=PATH      makes the program's standard output the file PATH
//   lines=N          writes N lines "line 1" .. "line N" to the console as a program would
//   environment=NAME=VALUE  sets the variable for the program
// Then:
//   start            starts the program
//   wait=TEXT        waits until the window shows TEXT
//   keys=TEXT        types TEXT (typed_keys.h)
//   written=TEXT     waits until the file of the program's standard output holds TEXT
//   break            sends the console's break event
//   look             writes down the screen (screen_look.h) once the program has taken the keys
//                    typed and the screen has settled, and "running" while the program runs
// After the last step the driver waits for the program to end and writes down the screen,
// "exit CODE", "given back" with each of the input mode, the output mode and the cursor's
// look that is as it was before the start, and "input at OFFSET", the file pointer of an input
// file.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "program_start.h"
#include "screen_look.h"
#include "typed_keys.h"

namespace console_driver {
namespace {

// Milliseconds, for a text and for the program's end: no loaded machine takes that long, and a
// program that hangs fails the run instead of blocking it.
constexpr DWORD waitLimit = 30000;
constexpr DWORD settleTime = 150;  // milliseconds without a change on the screen

struct Console {
    HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
};

struct StartState {
    DWORD inputMode = 0;
    DWORD outputMode = 0;
    CONSOLE_CURSOR_INFO cursor{};
};

StartState startState(const Console& console) {
    StartState state;
    GetConsoleMode(console.input, &state.inputMode);
    GetConsoleMode(console.output, &state.outputMode);
    GetConsoleCursorInfo(console.output, &state.cursor);
    return state;
}

std::string givenBack(const Console& console, const StartState& before) {
    const StartState after = startState(console);
    std::string same = "given back";
    if (after.inputMode == before.inputMode) same += " input-mode";
    if (after.outputMode == before.outputMode) same += " output-mode";
    if (after.cursor.dwSize == before.cursor.dwSize &&
        after.cursor.bVisible == before.cursor.bVisible) {
        same += " cursor";
    }
    return same + "\n";
}

SMALL_RECT window(const Console& console) {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    GetConsoleScreenBufferInfo(console.output, &info);
    return info.srWindow;
}

COORD cellAt(const Console& console, int row, int column) {
    const SMALL_RECT area = window(console);
    return {static_cast<SHORT>(area.Left + column - 1), static_cast<SHORT>(area.Top + row - 1)};
}

void paint(const Console& console, WORD attribute) {
    const SMALL_RECT area = window(console);
    const DWORD width = static_cast<DWORD>(area.Right - area.Left + 1);
    for (SHORT row = area.Top; row <= area.Bottom; ++row) {
        DWORD done = 0;
        FillConsoleOutputCharacterW(console.output, L' ', width, {area.Left, row}, &done);
        FillConsoleOutputAttribute(console.output, attribute, width, {area.Left, row}, &done);
    }
}

// Checks the condition until it holds; false when it did not within the wait.
template <typename Condition>
bool waitUntil(Condition condition) {
    const ULONGLONG deadline = GetTickCount64() + waitLimit;
    while (!condition()) {
        if (GetTickCount64() > deadline) return false;
        Sleep(10);
    }
    return true;
}

bool waitForText(const Console& console, const std::wstring& text) {
    return waitUntil([&] { return windowText(console.output).find(text) != std::wstring::npos; });
}

// The bytes of the file, which the program may still be writing.
std::string fileBytes(const std::wstring& path) {
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, 0, nullptr);
    std::string bytes;
    if (file == INVALID_HANDLE_VALUE) return bytes;
    char chunk[4096];
    DWORD got = 0;
    while (ReadFile(file, chunk, sizeof chunk, &got, nullptr) && got > 0) bytes.append(chunk, got);
    CloseHandle(file);
    return bytes;
}

// The program has taken every key typed and the screen has stopped changing.
std::string settledLook(const Console& console) {
    const ULONGLONG deadline = GetTickCount64() + waitLimit;
    waitUntil([&] {
        DWORD waiting = 0;
        return !GetNumberOfConsoleInputEvents(console.input, &waiting) || waiting == 0;
    });
    std::string look = screenLook(console.output);
    for (;;) {
        Sleep(settleTime);
        std::string again = screenLook(console.output);
        if (again == look || GetTickCount64() > deadline) return again;
        look = std::move(again);
    }
}

// The driver shares the console with the program: it stays on through the break it sends.
BOOL WINAPI stayOn(DWORD) {
    return TRUE;
}

class Run {
  public:
    explicit Run(std::wstring program) : programPath_(std::move(program)) {}

    // False, with the reason in the report, when the run cannot go on.
    bool step(const std::wstring& step) {
        const std::size_t equals = step.find(L'=');
        const std::wstring verb = step.substr(0, equals);
        const std::wstring value = equals == std::wstring::npos ? L"" : step.substr(equals + 1);
        for (const auto& [name, action] : actions) {
            if (verb == name) return (this->*action)(value);
        }
        return fail("unknown step " + utf8(step));
    }

    void end() {
        if (!started_) return;
        if (WaitForSingleObject(process_.hProcess, waitLimit) != WAIT_OBJECT_0) {
            fail("the program did not end");
            TerminateProcess(process_.hProcess, 255);
            return;
        }
        DWORD code = 0;
        GetExitCodeProcess(process_.hProcess, &code);
        report_ += "look\n" + screenLook(console_.output) + "exit " + std::to_string(code) + "\n" +
                   givenBack(console_, before_);
        LARGE_INTEGER at{};
        if (GetFileType(redirected_.input) == FILE_TYPE_DISK &&
            SetFilePointerEx(redirected_.input, LARGE_INTEGER{}, &at, FILE_CURRENT)) {
            report_ += "input at " + std::to_string(at.QuadPart) + "\n";
        }
    }

    bool write(const wchar_t* path) const {
        FILE* file = _wfopen(path, L"wb");
        if (file == nullptr) return false;
        const bool written = std::fwrite(report_.data(), 1, report_.size(), file) == report_.size();
        return std::fclose(file) == 0 && written;
    }

  private:
    bool paintWindow(const std::wstring& attribute) {
        paint(console_, static_cast<WORD>(std::wcstoul(attribute.c_str(), nullptr, 16)));
        return true;
    }

    bool showRow(const std::wstring& value) {
        const std::wstring text = value.substr(value.find(L':') + 1);
        DWORD done = 0;
        WriteConsoleOutputCharacterW(console_.output, text.data(), static_cast<DWORD>(text.size()),
                                     cellAt(console_, std::stoi(value), 1), &done);
        return true;
    }

    bool placeCursor(const std::wstring& value) {
        const int column = std::stoi(value.substr(value.find(L':') + 1));
        SetConsoleCursorPosition(console_.output, cellAt(console_, std::stoi(value), column));
        return true;
    }

    bool sizeCursor(const std::wstring& size) {
        const CONSOLE_CURSOR_INFO shape{static_cast<DWORD>(std::stoul(size)), TRUE};
        SetConsoleCursorInfo(console_.output, &shape);
        return true;
    }

    // The buffer, as wide as the window, gets that many rows.
    bool sizeBuffer(const std::wstring& rows) {
        const SMALL_RECT area = window(console_);
        const COORD size{static_cast<SHORT>(area.Right - area.Left + 1),
                         static_cast<SHORT>(std::stoi(rows))};
        return SetConsoleScreenBufferSize(console_.output, size) || fail("no buffer of that size");
    }

    // The window moves down the buffer to start at that row.
    bool moveWindow(const std::wstring& top) {
        SMALL_RECT area = window(console_);
        const SHORT height = static_cast<SHORT>(area.Bottom - area.Top);
        area.Top = static_cast<SHORT>(std::stoi(top) - 1);
        area.Bottom = static_cast<SHORT>(area.Top + height);
        return SetConsoleWindowInfo(console_.output, TRUE, &area) || fail("no window there");
    }

    bool redirectInput(const std::wstring& text) {
        return inputFromPipe(text, redirected_) || fail("no pipe");
    }

    bool redirectInputFile(const std::wstring& path) {
        return inputFromFile(path, redirected_) || fail("no file " + utf8(path));
    }

    // Written through the console's own output, which moves the window down a taller buffer.
    bool writeLines(const std::wstring& count) {
        std::wstring text;
        for (int line = 1; line <= std::stoi(count); ++line) {
            text += L"line " + std::to_wstring(line) + L"\r\n";
        }
        DWORD written = 0;
        return WriteConsoleW(console_.output, text.data(), static_cast<DWORD>(text.size()),
                             &written, nullptr) ||
               fail("no lines written");
    }

    bool setVariable(const std::wstring& entry) {
        const std::size_t equals = entry.find(L'=');
        return SetEnvironmentVariableW(entry.substr(0, equals).c_str(),
                                       entry.substr(equals + 1).c_str()) ||
               fail("no variable " + utf8(entry));
    }

    bool redirectOutput(const std::wstring& path) {
        outputPath_ = path;
        return outputToFile(path, redirected_) || fail("no file " + utf8(path));
    }

    bool start(const std::wstring&) {
        before_ = startState(console_);
        started_ = startProgram(programPath_, redirected_, process_);
        return started_ || fail("the program did not start");
    }

    bool waitFor(const std::wstring& text) {
        return waitForText(console_, text) || fail("no " + utf8(text) + " within the wait");
    }

    bool type(const std::wstring& keys) {
        std::vector<INPUT_RECORD> events;
        if (!keyEvents(keys, events)) return fail("unknown keys " + utf8(keys));
        DWORD written = 0;
        WriteConsoleInputW(console_.input, events.data(), static_cast<DWORD>(events.size()),
                           &written);
        return true;
    }

    bool waitForWritten(const std::wstring& text) {
        return waitUntil(
                   [&] { return fileBytes(outputPath_).find(utf8(text)) != std::string::npos; }) ||
               fail("no " + utf8(text) + " written within the wait");
    }

    // The only one of the console's break events that wine can send to a process.
    bool sendBreak(const std::wstring&) {
        return GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0) || fail("no break event");
    }

    bool look(const std::wstring&) {
        const bool on = WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT;
        report_ += "look\n" + settledLook(console_) + (started_ && on ? "running\n" : "");
        return true;
    }

    bool fail(const std::string& reason) {
        report_ += "failed " + reason + "\nlook\n" + screenLook(console_.output);
        return false;
    }

    using Action = bool (Run::*)(const std::wstring&);
    static constexpr std::pair<const wchar_t*, Action> actions[] = {
        {L"paint", &Run::paintWindow},
        {L"row", &Run::showRow},
        {L"at", &Run::placeCursor},
        {L"shape", &Run::sizeCursor},
        {L"buffer", &Run::sizeBuffer},
        {L"window", &Run::moveWindow},
        {L"input", &Run::redirectInput},
        {L"inputfile", &Run::redirectInputFile},
        {L"output", &Run::redirectOutput},
        {L"lines", &Run::writeLines},
        {L"environment", &Run::setVariable},
        {L"start", &Run::start},
        {L"wait", &Run::waitFor},
        {L"keys", &Run::type},
        {L"written", &Run::waitForWritten},
        {L"break", &Run::sendBreak},
        {L"look", &Run::look},
    };

    std::wstring programPath_;
    std::wstring outputPath_;
    Console console_;
    Redirections redirected_;
    StartState before_;
    PROCESS_INFORMATION process_{};
    bool started_ = false;
    std::string report_;
};

}  // namespace
}  // namespace console_driver

int wmain(int argc, wchar_t** argv) {
    if (argc < 3) {
        std::fputs("usage: console_driver REPORT PROGRAM STEP...\n", stderr);
        return 2;
    }
    SetConsoleCtrlHandler(console_driver::stayOn, TRUE);
    console_driver::Run run(argv[2]);
    bool ran = true;
    for (int i = 3; i < argc && ran; ++i) ran = run.step(argv[i]);
    if (ran) run.end();
    return run.write(argv[1]) && ran ? 0 : 1;
}

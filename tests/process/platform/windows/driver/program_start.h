#pragma once
// The program under test started on the driver's console, with its standard streams from the
// console or redirected.

#include <windows.h>

#include <string>

namespace console_driver {

// The program's standard streams where they are not the console, as handles it inherits.
struct Redirections {
    HANDLE input = nullptr;
    HANDLE inputWriter = nullptr;  // kept open, so that the program waits for more
    HANDLE output = nullptr;
};

// A pipe that holds the text (\r a carriage return) as the program's standard input.
bool inputFromPipe(const std::wstring& text, Redirections& redirected);
// The file, read from its start, as the program's standard input.
bool inputFromFile(const std::wstring& path, Redirections& redirected);
// The file, made empty, as the program's standard output.
bool outputToFile(const std::wstring& path, Redirections& redirected);

// The program gets the driver's console, and its streams from it where they are not redirected.
bool startProgram(const std::wstring& program, const Redirections& redirected,
                  PROCESS_INFORMATION& started);

}  // namespace console_driver

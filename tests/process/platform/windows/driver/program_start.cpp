/*
 * Opens the pipe or files that replace the program's standard streams and creates its process on
 * the driver's console. The redirecting functions fill in Redirections before startProgram reads
 * it, where a null handle means the console.
 */
#include "program_start.h"

#include "screen_look.h"

namespace console_driver {

namespace {

SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};

HANDLE consoleHandle(const wchar_t* name) {
    return CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                       &inherited, OPEN_EXISTING, 0, nullptr);
}

}  // namespace

bool inputFromPipe(const std::wstring& text, Redirections& redirected) {
    if (!CreatePipe(&redirected.input, &redirected.inputWriter, &inherited, 0)) return false;
    // The program must not inherit the writing end: holding it open itself, it would never see the
    // pipe end.
    SetHandleInformation(redirected.inputWriter, HANDLE_FLAG_INHERIT, 0);
    std::string bytes;
    for (const char byte : utf8(text)) {
        // The backslash is already stored when its r arrives, so the carriage return overwrites
        // it: 0.5\rk becomes five bytes.
        if (byte == 'r' && !bytes.empty() && bytes.back() == '\\') {
            bytes.back() = '\r';
        } else {
            bytes += byte;
        }
    }
    DWORD written = 0;
    return WriteFile(redirected.inputWriter, bytes.data(), static_cast<DWORD>(bytes.size()),
                     &written, nullptr);
}

bool inputFromFile(const std::wstring& path, Redirections& redirected) {
    redirected.input = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                   &inherited, OPEN_EXISTING, 0, nullptr);
    return redirected.input != INVALID_HANDLE_VALUE;
}

bool outputToFile(const std::wstring& path, Redirections& redirected) {
    // Sharing for reading lets the driver search the file while the program still has it open.
    redirected.output = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited,
                                    CREATE_ALWAYS, 0, nullptr);
    return redirected.output != INVALID_HANDLE_VALUE;
}

bool startProgram(const std::wstring& program, const Redirections& redirected,
                  PROCESS_INFORMATION& started) {
    std::wstring commandLine = L"\"" + program + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // STARTF_USESTDHANDLES takes all three streams from startup, so one redirection means the
    // others need console handles too.
    const bool redirecting = redirected.input != nullptr || redirected.output != nullptr;
    HANDLE keyboard = nullptr, screen = nullptr;
    if (redirecting) {
        keyboard = consoleHandle(L"CONIN$");
        screen = consoleHandle(L"CONOUT$");
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = redirected.input != nullptr ? redirected.input : keyboard;
        startup.hStdOutput = redirected.output != nullptr ? redirected.output : screen;
        startup.hStdError = screen;
    }
    const bool ok = CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr,
                                   redirecting, 0, nullptr, nullptr, &startup, &started);
    // A started program has its own inherited copies. The redirected handles stay open, as the
    // driver later reads the input's file pointer, which both share.
    for (HANDLE owned : {keyboard, screen}) {
        if (owned != nullptr) CloseHandle(owned);
    }
    return ok;
}

}  // namespace console_driver

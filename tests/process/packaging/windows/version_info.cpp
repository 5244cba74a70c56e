// Prints the version resource of a Windows program as Windows reads it for the file's
// Properties: the fixed file and product versions, then each string of the resource's first
// language, one "name: value" line each, in UTF-8.
//   version_info.exe PROGRAM
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Passing -1 as the length makes the returned size count the terminating 0, so the string is made
// that long and its last byte dropped. A one-letter "é" gives size 3 and leaves 2 bytes.
std::string utf8(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string converted(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, converted.data(), size, nullptr, nullptr);
    converted.pop_back();  // the terminating 0
    return converted;
}

// Each DWORD packs two 16-bit parts, the upper word first: 0x00010002 and 0x00030004 print as
// 1.2.3.4.
void printVersion(const char* name, DWORD high, DWORD low) {
    std::printf("%s: %u.%u.%u.%u\n", name, unsigned{HIWORD(high)}, unsigned{LOWORD(high)},
                unsigned{HIWORD(low)}, unsigned{LOWORD(low)});
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    // The exit code is 2 for a wrong argument count, 1 when the resource or a required part of it
    // cannot be read, and 0 otherwise.
    if (argc != 2) return 2;
    DWORD unused = 0;
    const DWORD size = GetFileVersionInfoSizeW(argv[1], &unused);
    if (size == 0) {
        std::printf("no version resource (error %lu)\n", GetLastError());
        return 1;
    }
    std::vector<unsigned char> resource(size);
    if (!GetFileVersionInfoW(argv[1], 0, size, resource.data())) return 1;

    // The pointers VerQueryValueW hands back point into the resource buffer, so the buffer must
    // stay unchanged while they are used.
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(resource.data(), L"\\", reinterpret_cast<void**>(&fixed), &length)) {
        return 1;
    }
    printVersion("FileVersion (fixed)", fixed->dwFileVersionMS, fixed->dwFileVersionLS);
    printVersion("ProductVersion (fixed)", fixed->dwProductVersionMS, fixed->dwProductVersionLS);

    WORD* translation = nullptr;
    // The translation value is an array of language and code page pairs. Only the first pair is
    // used, so one whole pair, 4 bytes, must be there.
    if (!VerQueryValueW(resource.data(), L"\\VarFileInfo\\Translation",
                        reinterpret_cast<void**>(&translation), &length) ||
        length < 2 * sizeof(WORD)) {
        return 1;
    }
    wchar_t block[64];
    // The strings are filed under both numbers in hexadecimal: 0x0409 and 0x04b0 give
    // \StringFileInfo\040904b0\, 25 characters, well inside the 64.
    swprintf(block, 64, L"\\StringFileInfo\\%04x%04x\\", translation[0], translation[1]);
    for (const wchar_t* name : {L"ProductName", L"ProductVersion", L"FileDescription",
                                L"FileVersion", L"LegalCopyright", L"OriginalFilename"}) {
        wchar_t* value = nullptr;
        const std::wstring path = std::wstring(block) + name;
        // A name the resource lacks is left out of the output without changing the exit code.
        if (VerQueryValueW(resource.data(), path.c_str(), reinterpret_cast<void**>(&value),
                           &length)) {
            std::printf("%s: %s\n", utf8(name).c_str(), utf8(value).c_str());
        }
    }
    return 0;
}

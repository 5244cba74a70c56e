// The entry is the file named as the terminal, under the directory of its first letter or of
// that letter's hex code, in the first directory of the search that has one.
#include "platform/posix/terminfo_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string_view>
#include <vector>

#include "platform/environment_lookup.h"

namespace platform::posix {

namespace {

// Larger than any real entry, which the terminfo library's format keeps within 32 KB.
constexpr off_t largestEntry = 65536;

// A regular file up to the bound; anything else a path may name (a device that never ends, a
// FIFO that blocks, a directory) is no entry, as a missing file is. Opened so that the open
// cannot block, and read with the system's calls: the C++ streams would bring the locale
// machinery into every run of the program, and its start-up with it.
std::string fileContents(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return {};
    struct stat status {};
    std::string contents;
    if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size <= largestEntry) {
        char block[4096];
        for (;;) {
            const ssize_t count = read(fd, block, sizeof block);
            if (count > 0) {
                contents.append(block, static_cast<std::size_t>(count));
            } else if (count == 0 || errno != EINTR) {
                break;
            }
            // A file that grows while it is read is not taken either.
            if (contents.size() > static_cast<std::size_t>(largestEntry)) {
                contents.clear();
                break;
            }
        }
    }
    close(fd);
    return contents;
}

std::vector<std::string> searchDirectories(const char* const* environment) {
    std::vector<std::string> directories;
    if (const char* own = lookUpEnvironment(environment, "TERMINFO")) directories.emplace_back(own);
    if (const char* home = lookUpEnvironment(environment, "HOME")) {
        directories.push_back(std::string(home) + "/.terminfo");
    }
    if (const char* list = lookUpEnvironment(environment, "TERMINFO_DIRS")) {
        // An empty entry stands for the system directory; a list ended by ':' has no empty
        // last entry.
        for (std::string_view rest = list; !rest.empty();) {
            const std::size_t colon = rest.find(':');
            const std::string_view directory = rest.substr(0, colon);
            directories.emplace_back(directory.empty() ? "/usr/share/terminfo" : directory);
            rest = colon == std::string_view::npos ? "" : rest.substr(colon + 1);
        }
    }
    for (const char* system : {"/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo"}) {
        directories.emplace_back(system);
    }
    return directories;
}

}  // namespace

std::string terminfoEntry(const char* const* environment) {
    const char* term = lookUpEnvironment(environment, "TERM");
    if (term == nullptr || *term == '\0' ||
        std::string_view(term).find('/') != std::string_view::npos) {
        return {};
    }
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(term[0]));
    for (const std::string& directory : searchDirectories(environment)) {
        for (const std::string& subdirectory : {std::string(1, term[0]), std::string(hex)}) {
            std::string entry = fileContents(directory + "/" + subdirectory + "/" + term);
            if (!entry.empty()) return entry;
        }
    }
    return {};
}

}  // namespace platform::posix

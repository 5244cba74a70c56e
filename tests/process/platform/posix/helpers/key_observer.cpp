// The program that the real-terminal tests start in a terminal window: `key_observer FILE`.
// It creates FILE once it reads keys, then appends one line "scan:character" per key record it
// reads through the POSIX platform, while FILE is there; the test removes it to end the
// observer.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "console/output/console.h"
#include "platform/posix/posix_platform.h"
#include "platform/redirection_flags.h"

extern char** environ;

namespace {

void append(const std::string& file, const std::string& line) {
    const int fd = open(file.c_str(), O_WRONLY | O_APPEND);
    if (fd < 0) return;
    [[maybe_unused]] ssize_t written = write(fd, line.data(), line.size());
    close(fd);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: key_observer FILE\n");
        return 2;
    }
    const std::string file = argv[1];
    platform::posix::PosixPlatform platform(environ);
    platform.setBreakChecking(false);
    console::Console console(platform, platform::detectRedirection(platform));
    console.setUp();
    std::ofstream(file + ".tmp");
    std::rename((file + ".tmp").c_str(), file.c_str());
    while (access(file.c_str(), F_OK) == 0) {
        const platform::KeyRecord key = platform.readKey();
        append(file, std::to_string(key.scanCode) + ":" + std::to_string(key.character) + "\n");
    }
    console.restoreScreen();
}

// The program that the tmux tests start in a pane: `pane_harness MODE RESULT`. It reads keys
// up to Enter through the POSIX platform ("keys"), adding each to RESULT.keys as it is read, or
// enters one line after a prompt (any other mode); writes what it got to RESULT, and waits for
// one more key so that the screen can be looked at. RESULT.ready says that it reads keys.
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "console/input/line_entry.h"
#include "platform/pc_key_codes.h"
#include "platform/posix/posix_platform.h"
#include "platform/redirection_flags.h"

extern char** environ;

namespace {

using platform::KeyRecord;

std::string describe(KeyRecord key) {
    return std::to_string(key.scanCode) + ":" + std::to_string(key.character) + " ";
}

std::string readKeysUpToEnter(platform::Platform& platform, const std::string& resultFile) {
    constexpr KeyRecord enter{platform::pc::scan::enter, '\r'};
    std::string result;
    for (KeyRecord key{}; key != enter;) {
        result += describe(key = platform.readKey());
        std::ofstream(resultFile + ".keys", std::ios::app) << describe(key);
    }
    return result;
}

std::string enterLine(console::Console& console, platform::Platform& platform,
                      const platform::RedirectionFlags& flags) {
    for (char c : std::string("? ")) console.put(static_cast<std::uint8_t>(c));
    console::LineEntry entry(console, platform, flags);
    const console::LineBuffer& line = entry.enter();
    return {line.text, static_cast<std::size_t>(line.length)};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: pane_harness keys|entry RESULT\n");
        return 2;
    }
    const std::string mode = argv[1], resultFile = argv[2];
    // What the shell wrote before the harness goes.
    [[maybe_unused]] ssize_t written = write(1, "\x1b[H\x1b[2J", 7);
    platform::posix::PosixPlatform platform(environ);
    platform.setBreakChecking(false);
    const platform::RedirectionFlags flags = platform::detectRedirection(platform);
    console::Console console(platform, flags);
    console.setUp();
    std::ofstream(resultFile + ".ready") << "ready";
    const std::string result = mode == "keys" ? readKeysUpToEnter(platform, resultFile)
                                              : enterLine(console, platform, flags);
    std::ofstream(resultFile + ".tmp") << result;
    std::rename((resultFile + ".tmp").c_str(), resultFile.c_str());
    platform.readKey();
    console.restoreScreen();
}

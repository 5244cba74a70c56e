// The process entry: the run time on the machine's console and standard streams, once.
#include "app/program_flow.h"

#ifdef _WIN32
#include "platform/windows/windows_platform.h"

int main() {
    platform::windows::WindowsPlatform platform;
    app::runProgram(platform);
}
#else
#include "platform/posix/posix_platform.h"

extern char** environ;

int main() {
    platform::posix::PosixPlatform platform(environ);
    app::runProgram(platform);
}
#endif

// The process entry: the run time on the terminal and the standard streams, once.
#include "app/program.h"
#include "platform/posix/posix_platform.h"

extern char** environ;

int main() {
    platform::posix::PosixPlatform platform(environ);
    app::runProgram(platform);
}

// The process entry: the run time on the machine's console and standard streams, once; in a
// web page, once for each run the page starts.
#include "app/program_flow.h"

#ifdef _WIN32
#include "platform/windows/windows_platform.h"

int main() {
    platform::windows::WindowsPlatform platform;
    app::runProgram(platform);
}
#elif defined(__EMSCRIPTEN__)
#include "platform/web/web_platform.h"

int main() {
    platform::web::WebPlatform platform;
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

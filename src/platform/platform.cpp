/*
 * The console test is made anew on each write, and directOutput passes through it too, as a
 * one-byte view.
 */
#include "platform/platform.h"

#include "platform/teletype.h"

namespace platform {

void Platform::writeStandardOutput(std::string_view bytes) {
    if (isConsole(StandardHandle::output)) {
        teletypeWrite(*this, bytes);
    } else {
        writeRedirectedOutput(bytes);
    }
}

void Platform::directOutput(std::uint8_t character) {
    writeStandardOutput({reinterpret_cast<const char*>(&character), 1});
}

}  // namespace platform

/*
 * Marks each standard stream as redirected when the platform says it is not the console.
 */
#include "platform/redirection_flags.h"

namespace platform {

RedirectionFlags detectRedirection(Platform& platform) {
    RedirectionFlags flags;
    flags.output = !platform.isConsole(StandardHandle::output);
    flags.input = !platform.isConsole(StandardHandle::input);
    return flags;
}

}  // namespace platform

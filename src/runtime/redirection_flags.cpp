/*
 * Asks the platform about both standard handles; a stream that is not the console counts as
 * redirected.
 */
#include "runtime/redirection_flags.h"

namespace runtime {

RedirectionFlags detectRedirection(platform::Platform& platform) {
    RedirectionFlags flags;
    flags.output = !platform.isConsole(platform::StandardHandle::output);
    flags.input = !platform.isConsole(platform::StandardHandle::input);
    return flags;
}

}  // namespace runtime

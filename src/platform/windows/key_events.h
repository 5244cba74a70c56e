#pragma once
// A key event of the console as the PC key record of the same key, as the keyboard service of
// a PC gives it: the scan code and the character (through code page 437), extended keys with
// character 0 and their Shift, Ctrl and Alt records. A character typed with Alt on the
// numeric keypad comes with the release of Alt, as the console composes it.

#include <windows.h>

#include <optional>

#include "platform/platform.h"

namespace platform::windows {

struct TranslatedKey {
    std::optional<KeyRecord> record;  // nothing for a key the PC gives no record for
    bool untypable = false;           // a character that code page 437 does not have
};

TranslatedKey translateKeyEvent(const KEY_EVENT_RECORD& event);

}  // namespace platform::windows

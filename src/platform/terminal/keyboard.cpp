/*
 * Reads and discards keys over whatever transport a derived class supplies through keyArrives and
 * dropUnread.
 */
#include "platform/terminal/keyboard.h"

namespace platform::terminal {

KeyRecord Keyboard::readKey() {
    while (!keyArrives(Platform::restUntilKey)) {
    }
    return keys_.takeFront();
}

void Keyboard::discardTypedKeys() {
    keys_.clear();
    dropUnread();
}

}  // namespace platform::terminal

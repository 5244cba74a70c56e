/*
 * Moves the bytes and break presses that the page holds into the key queue, and waits for a key by
 * draining the page and suspending the program in turn. One deadline covers the whole wait, since
 * bytes may arrive that complete no key.
 */
#include "platform/web/page_keyboard.h"

#include <algorithm>
#include <chrono>

#include "platform/web/page_calls.h"

namespace platform::web {

namespace {

long millisecondsNow() {
    using namespace std::chrono;
    return static_cast<long>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace

void PageKeyboard::take() {
    if (takeBreakKey()) keys().addBreak();
    char bytes[256];
    while (keys().empty()) {
        const TypedPart part = takeTyped(bytes, sizeof bytes);
        if (part.count == 0) return;
        keys().feed({bytes, part.count});
        if (part.pieceEnds) keys().endWait();
    }
}

// The output is shown before every wait, so that what the keys read gave, a beep included,
// shows now.
bool PageKeyboard::keyArrives(int milliseconds) {
    const long deadline = millisecondsNow() + milliseconds;
    for (;;) {
        take();
        if (!keys().empty()) return true;
        if (milliseconds == 0) return false;
        // Of 100 ms asked, 30 ms spent leave 70 for the next wait; a negative request ignores the
        // deadline.
        const int rest = milliseconds < 0
                             ? Platform::restUntilKey
                             : static_cast<int>(std::max(0L, deadline - millisecondsNow()));
        if (rest == 0) return false;
        beforeWait_();
        if (!waitForTyping(rest)) {
            // Input that came just as the time ran out still counts.
            take();
            return !keys().empty();
        }
    }
}

void PageKeyboard::dropUnread() {
    char bytes[256];
    while (takeTyped(bytes, sizeof bytes).count > 0) {
    }
    takeBreakKey();
}

}  // namespace platform::web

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
    if (takeBreakKey()) keys_.push_back({0, 0});
    if (!keys_.empty()) return;
    char bytes[256];
    const std::size_t count = takeTyped(bytes, sizeof bytes);
    if (count > 0) decoder_.feed({bytes, count}, keys_);
}

bool PageKeyboard::wait(int milliseconds) {
    beforeWait_();
    return waitForTyping(milliseconds);
}

bool PageKeyboard::keyArrives(int milliseconds) {
    const long deadline = millisecondsNow() + milliseconds;
    for (;;) {
        take();
        if (!keys_.empty()) return true;
        if (decoder_.holding()) {
            const int rest =
                decoder_.holdingCharacter() ? characterWaitMilliseconds : escapeWaitMilliseconds;
            if (!wait(rest)) decoder_.endWait(keys_);
            continue;
        }
        if (milliseconds == 0) return false;
        const int rest = milliseconds < 0
                             ? Platform::restUntilKey
                             : static_cast<int>(std::max(0L, deadline - millisecondsNow()));
        if (rest == 0 || !wait(rest)) {
            take();
            return !keys_.empty();
        }
    }
}

KeyRecord PageKeyboard::readKey() {
    while (!keyArrives(Platform::restUntilKey)) {
    }
    const KeyRecord key = keys_.front();
    keys_.pop_front();
    return key;
}

void PageKeyboard::discardTypedKeys() {
    keys_.clear();
    decoder_.clear();
    char bytes[256];
    while (takeTyped(bytes, sizeof bytes) > 0) {
    }
    takeBreakKey();
}

}  // namespace platform::web

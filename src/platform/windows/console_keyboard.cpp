/*
 * Turns console input events into a queue of key records and hands them out one at a time. Both
 * keyArrives and readKey first queue a pending break, then drain the console, and sleep only if
 * the queue is still empty. Mode changes, draining and discarding hold the console guard, but the
 * sleep does not, so a control event can give the console back meanwhile.
 */
#include "platform/windows/console_keyboard.h"

#include <algorithm>

#include "platform/pc_key_codes.h"
#include "platform/windows/console_control.h"
#include "platform/windows/key_events.h"

namespace platform::windows {

namespace {

constexpr DWORD leftOut = ENABLE_PROCESSED_INPUT | ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT |
                          ENABLE_WINDOW_INPUT | ENABLE_MOUSE_INPUT | ENABLE_VIRTUAL_TERMINAL_INPUT;

}  // namespace

ConsoleKeyboard::ConsoleKeyboard(HANDLE input, std::function<void()> beforeWait,
                                 std::function<void()> untypable, std::function<void()> lost)
    : input_(input),
      beforeWait_(std::move(beforeWait)),
      untypable_(std::move(untypable)),
      lost_(std::move(lost)) {
    // The start mode must be read first: setProcessedInput builds on it, and restore writes it
    // back.
    GetConsoleMode(input_, &startMode_);
    setProcessedInput(processedAtStart());
}

void ConsoleKeyboard::setProcessedInput(bool on) {
    const ConsoleCallGuard guard;
    // Built from the start mode, not the current one, so repeated calls don't accumulate changes;
    // console flags outside leftOut stay as found.
    SetConsoleMode(input_, (startMode_ & ~leftOut) | (on ? ENABLE_PROCESSED_INPUT : 0));
}

void ConsoleKeyboard::restore() {
    const ConsoleCallGuard guard;
    SetConsoleMode(input_, startMode_);
}

// Every event waiting now, key-down events becoming as many records as their repeat count.
void ConsoleKeyboard::takeEvents() {
    const ConsoleCallGuard guard;
    DWORD count = 0;
    // ReadConsoleInputW blocks on an empty buffer, so it is called only when events are waiting;
    // 100 events are read as 64, then 36.
    while (GetNumberOfConsoleInputEvents(input_, &count) && count > 0) {
        INPUT_RECORD events[64];
        DWORD read = 0;
        if (!ReadConsoleInputW(input_, events, count < 64 ? count : 64, &read)) return;
        for (DWORD i = 0; i < read; ++i) {
            if (events[i].EventType != KEY_EVENT) continue;
            const KEY_EVENT_RECORD& event = events[i].Event.KeyEvent;
            const TranslatedKey key = translateKeyEvent(event);
            const WORD repeats = event.wRepeatCount > 0 ? event.wRepeatCount : 1;
            for (WORD n = 0; n < repeats; ++n) {
                if (key.record) keys_.push_back(*key.record);
                if (key.untypable) untypable_();
            }
        }
    }
}

// Waits at most that long for input or a break; false when neither came.
bool ConsoleKeyboard::wait(DWORD milliseconds) {
    const DWORD woken = waitForHandleOrBreak(input_, milliseconds);
    if (woken == WAIT_FAILED) lost_();
    return woken != WAIT_TIMEOUT;
}

// A negative rest has no limit: only a key ends it, or a break, which is a key record here.
bool ConsoleKeyboard::keyArrives(int milliseconds) {
    if (milliseconds != 0 && keys_.empty()) beforeWait_();
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(std::max(milliseconds, 0));
    for (;;) {
        // The break goes behind keys already queued but ahead of those still in the console.
        if (takeBreak()) keys_.push_back(pc::ctrlBreak);
        takeEvents();
        if (!keys_.empty()) return true;
        // Events without a record also end a wait, so the rest is recomputed: woken after 20 of 50
        // ms, it waits 30 more. With 0 the console is polled once.
        const ULONGLONG now = GetTickCount64();
        const DWORD rest = milliseconds < 0  ? INFINITE
                           : now >= deadline ? 0
                                             : static_cast<DWORD>(deadline - now);
        if (rest == 0 || !wait(rest)) return !keys_.empty();
    }
}

KeyRecord ConsoleKeyboard::readKey() {
    if (keys_.empty()) beforeWait_();
    for (;;) {
        if (takeBreak()) keys_.push_back(pc::ctrlBreak);
        takeEvents();
        if (!keys_.empty()) {
            const KeyRecord key = keys_.front();
            keys_.pop_front();
            return key;
        }
        wait(INFINITE);
    }
}

void ConsoleKeyboard::discardTypedKeys() {
    const ConsoleCallGuard guard;
    keys_.clear();
    FlushConsoleInputBuffer(input_);
    // The result is dropped on purpose: a pending break is discarded along with the keys.
    takeBreak();
}

}  // namespace platform::windows

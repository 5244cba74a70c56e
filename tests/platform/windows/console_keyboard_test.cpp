// The console's keyboard when its console goes away during a wait for a key.
#include "platform/windows/console_keyboard.h"

#include <cstdint>
#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace platform::windows {
namespace {

struct ConsoleLost {};

// A handle that names nothing: every wait on it fails, as on the input of a console that has
// gone away.
const HANDLE nothing = reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(0x7FFFFF0));

// Fixed: a console gone during a key wait ended the process without giving anything back.
TEST(ConsoleKeyboard, AConsoleGoneDuringAWaitEndsThroughTheLostPath) {
    const std::pair<std::string, std::function<void(ConsoleKeyboard&)>> waits[] = {
        {"a key read", [](ConsoleKeyboard& keyboard) { keyboard.readKey(); }},
        {"a wait without limit", [](ConsoleKeyboard& keyboard) { keyboard.keyArrives(-1); }},
        {"a wait of 50 ms", [](ConsoleKeyboard& keyboard) { keyboard.keyArrives(50); }},
    };
    for (const auto& [name, wait] : waits) {
        SCOPED_TRACE(name);
        int flushed = 0, lost = 0;
        ConsoleKeyboard keyboard(
            nothing, [&] { ++flushed; }, [] {},
            [&] {
                ++lost;
                throw ConsoleLost{};  // where the platform ends the process
            });
        EXPECT_THROW(wait(keyboard), ConsoleLost);
        EXPECT_EQ(lost, 1);
        EXPECT_EQ(flushed, 1);  // the output went out before the wait
    }
}

}  // namespace
}  // namespace platform::windows

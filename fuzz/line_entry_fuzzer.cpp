// Random key records, or random redirected bytes, into the line entry on the in-memory PC.
// Before every key the entry is looked at: the text is at most 255 characters with a 0 byte
// after it, the entry cursor lies within it, and the screen cursor on the screen.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "console/input/line_entry.h"
#include "errors/run_time_error.h"
#include "platform/sim/sim_platform.h"

namespace {

void check(bool holds) {
    if (!holds) std::abort();
}

void checkEntry(const console::LineEntry& entry, const console::Console& console) {
    const console::LineBuffer& line = entry.line();
    check(line.length >= 0 && line.length <= console::LineBuffer::capacity);
    check(line.text[line.length] == 0);
    check(entry.cursor() >= 0 && entry.cursor() <= line.length);
    const console::ConsoleState& state = console.state();
    check(state.cursorRow >= 1 && state.cursorRow <= state.height);
    check(state.cursorColumn >= 1 && state.cursorColumn <= state.width + 1);
}

}  // namespace

// The first byte chooses the run: bit 0 input redirected, bit 1 output redirected, bit 2 a
// 40-column screen, bit 3 keys typed ahead, bits 4..7 the prompt's length in fives. The rest
// are byte pairs of key records (scan code, character), or the redirected bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t choice = data[0];
    platform::RedirectionFlags flags{(choice & 2) != 0, (choice & 1) != 0};
    platform::sim::SimPlatform sim({(choice & 4) != 0 ? 40 : 80, 25});
    sim.slowTypist = (choice & 8) == 0;
    sim.inputIsConsole = !flags.input;
    sim.outputIsConsole = !flags.output;
    sim.cursor = {24, 1};
    for (std::size_t i = 1; i < size; ++i) {
        if (flags.input) {
            sim.standardInput.push_back(data[i]);
        } else if (i + 1 < size) {
            sim.keys.push_back({data[i], data[i + 1]});
            ++i;
        }
    }
    console::Console console(sim, flags);
    console.setUp();
    console::LineEntry entry(console, sim, flags);
    sim.beforeRead = [&] { checkEntry(entry, console); };
    for (int i = 0; i < (choice >> 4) * 5; ++i) console.put('p');
    for (;;) {
        try {
            const console::LineBuffer& line = entry.enter();
            check(line.length <= console::LineBuffer::capacity && line.text[line.length] == 0);
        } catch (const errors::RunTimeError& error) {
            check(error.code() == errors::inputPastEndOfFile || error.code() == errors::userBreak);
            if (error.code() == errors::inputPastEndOfFile) return 0;
        } catch (const std::logic_error&) {
            return 0;  // the keys ran out
        }
        if (!flags.input && sim.keys.empty()) return 0;
    }
}

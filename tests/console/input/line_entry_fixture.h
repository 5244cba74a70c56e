/*
 * Turns readable lists of typing into key records and runs one line entry against a simulated PC
 * whose state the test then reads. keys() flattens text and named keys into one list, type()
 * queues it on the simulator, and enter() lets the editor consume it. Console, editor and test
 * share the one SimPlatform, so prompt and keys go in before enter(), and rows, beeps and cursor
 * are read after it. One run can take several entries in turn.
 */
#pragma once
// The line entry over the in-memory PC: keys as typed text and named keys, and a run that
// writes a prompt, enters one line and keeps what the editor raised.

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "console/input/line_entry.h"
#include "errors/run_time_error.h"
#include "platform/sim/sim_platform.h"

namespace console::testing {

using platform::KeyRecord;

// PC key records of the named keys.
inline constexpr KeyRecord enter{0x1C, 0x0D}, esc{0x01, 0x1B}, backspace{0x0E, 0x08},
    tabKey{0x0F, 0x09}, left{0x4B, 0}, right{0x4D, 0}, home{0x47, 0}, end{0x4F, 0}, ins{0x52, 0},
    del{0x53, 0}, up{0x48, 0}, down{0x50, 0}, pgUp{0x49, 0}, pgDn{0x51, 0}, f1{0x3B, 0},
    f12{0x86, 0}, shiftF1{0x54, 0}, shiftF11{0x87, 0}, altA{0x1E, 0}, alt1{0x78, 0},
    shiftTab{0x0F, 0}, ctrlLeft{0x73, 0}, ctrlRight{0x74, 0}, ctrlEnd{0x75, 0}, ctrlHome{0x77, 0},
    ctrlPgDn{0x76, 0}, ctrlBreak{0, 0}, ctrlC{0x2E, 0x03}, ctrlG{0x22, 0x07}, ctrlJ{0x24, 0x0A},
    ctrlT{0x14, 0x14}, ctrlR{0x13, 0x12}, ctrlA{0x1E, 0x01}, ctrlBackspace{0x0E, 0x7F},
    unknownExtended{0x99, 0};

// A piece of typing: a text typed character by character, or one key.
struct Typing {
    std::vector<KeyRecord> records;
    // Needed beside the std::string form: a literal in the list of keys() would otherwise take two
    // user-defined conversions, and the language allows only one.
    Typing(const char* text) : Typing(std::string(text)) {}
    Typing(std::string text) {
        for (char c : text) records.push_back({0, static_cast<std::uint8_t>(c)});
    }
    Typing(KeyRecord key) : records{key} {}
    Typing(std::vector<KeyRecord> keys) : records(std::move(keys)) {}
};

inline std::vector<KeyRecord> keys(std::initializer_list<Typing> typing) {
    std::vector<KeyRecord> all;
    for (const Typing& piece : typing)
        all.insert(all.end(), piece.records.begin(), piece.records.end());
    return all;
}

inline std::vector<KeyRecord> repeated(KeyRecord key, int count) {
    return std::vector<KeyRecord>(static_cast<std::size_t>(count), key);
}

struct EntryRun {
    explicit EntryRun(platform::ScreenSize size = {}, platform::CursorPosition start = {1, 1},
                      platform::RedirectionFlags redirected = {})
        : sim(size), flags(redirected), console(sim, flags), entry(console, sim, flags) {
        sim.cursor = start;
        sim.slowTypist = true;
        // The simulator has to agree with the flags the console and the entry were given: a
        // redirected stream is one that is not the console.
        sim.inputIsConsole = !redirected.input;
        sim.outputIsConsole = !redirected.output;
        console.setUp();
    }
    void prompt(const std::string& text) {
        for (char c : text) console.put(static_cast<std::uint8_t>(c));
    }
    void type(const std::vector<KeyRecord>& records) {
        sim.keys.insert(sim.keys.end(), records.begin(), records.end());
    }
    void redirect(const std::string& bytes) {
        sim.standardInput.insert(sim.standardInput.end(), bytes.begin(), bytes.end());
    }
    // The typed text, or nothing when the entry raised an error (kept in raised).
    std::optional<std::string> enter() {
        try {
            const LineBuffer& line = entry.enter();
            checkInvariants(line);
            // Built from the length, so a 0 byte inside the text would not cut it, and copied, so
            // a later entry cannot change it.
            return std::string(line.text, static_cast<std::size_t>(line.length));
        } catch (const errors::RunTimeError& error) {
            raised = error.code();
            return std::nullopt;
        }
    }
    // The length is tested first: only then is text[length], which must hold the closing 0, known
    // to be a valid index.
    static void checkInvariants(const LineBuffer& line) {
        if (line.length < 0 || line.length > LineBuffer::capacity || line.text[line.length] != 0) {
            throw std::logic_error("line buffer invariant broken");
        }
    }
    platform::CursorPosition cursor() const {
        return {console.state().cursorRow, console.state().cursorColumn};
    }

    // Members are constructed in this order: console takes sim and flags, and entry takes all
    // three, so the order must stay.
    platform::sim::SimPlatform sim;
    platform::RedirectionFlags flags;
    Console console;
    LineEntry entry;
    int raised = 0;
};

}  // namespace console::testing

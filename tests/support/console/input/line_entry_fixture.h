/*
 * Drives the line editor on a simulated PC, with typing given as text, named keys or lists of
 * them. A test builds an EntryRun, may write a prompt, and queues keys or redirected bytes before
 * it enters the line. The console and the editor work on the run's one platform and one set of
 * redirection flags. A run-time error is caught: its code is kept and the result is empty.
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
#include "platform/pc_key_codes.h"
#include "platform/sim/sim_platform.h"

namespace console::testing {

using platform::KeyRecord;

namespace scan = platform::pc::scan;
using platform::pc::withControl;

// PC key records of the named keys.
inline constexpr KeyRecord enter{scan::enter, '\r'}, esc{scan::escape, 0x1B},
    backspace{scan::backspace, '\b'}, tabKey{scan::tab, '\t'}, left{scan::left, 0},
    right{scan::right, 0}, home{scan::home, 0}, end{scan::end, 0}, ins{scan::insert, 0},
    del{scan::del, 0}, up{scan::up, 0}, down{scan::down, 0}, pgUp{scan::pageUp, 0},
    pgDn{scan::pageDown, 0}, f1{scan::f1, 0}, f12{scan::f12, 0}, shiftF1{scan::shiftF1, 0},
    shiftF11{scan::shiftF11, 0}, altA{platform::pc::scanCodeOf('a'), 0}, alt1{scan::alt1, 0},
    shiftTab{scan::tab, 0}, ctrlLeft{scan::ctrlLeft, 0}, ctrlRight{scan::ctrlRight, 0},
    ctrlEnd{scan::ctrlEnd, 0}, ctrlHome{scan::ctrlHome, 0}, ctrlPgDn{scan::ctrlPageDown, 0},
    ctrlBreak{platform::pc::ctrlBreak}, ctrlC{withControl('c')}, ctrlG{withControl('g')},
    ctrlJ{withControl('j')}, ctrlT{withControl('t')}, ctrlR{withControl('r')},
    ctrlA{withControl('a')}, ctrlBackspace{scan::backspace, 0x7F},
    // Alt-PgUp, which the key table does not know.
    unknownExtended{scan::altPageUp, 0};

// A piece of typing: a text typed character by character, or one key.
struct Typing {
    std::vector<KeyRecord> records;
    // Lets a string literal stand in a braced list for keys: going through std::string alone would
    // take two user-defined conversions, and the language allows one.
    Typing(const char* text) : Typing(std::string(text)) {}
    Typing(std::string text) {
        // Typed text carries scan code 0. The cast keeps bytes above 127 positive: a char of -126
        // becomes 130.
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
        // The platform holds the opposite sense of the flags; the two must agree, or editor and
        // platform would see different redirections.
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
            return std::string(line.text, static_cast<std::size_t>(line.length));
        } catch (const errors::RunTimeError& error) {
            // A later entry that succeeds does not clear the code, so check the result first.
            raised = error.code();
            return std::nullopt;
        }
    }
    static void checkInvariants(const LineBuffer& line) {
        // The range is tested first, as the length then serves as an index. A full line has its
        // closing zero at text[capacity], so the buffer needs one place more than its capacity.
        if (line.length < 0 || line.length > LineBuffer::capacity || line.text[line.length] != 0) {
            throw std::logic_error("line buffer invariant broken");
        }
    }
    platform::CursorPosition cursor() const {
        return {console.state().cursorRow, console.state().cursorColumn};
    }

    // Members are built in this order, and the console and the entry are given the ones before
    // them, so the order must stay.
    platform::sim::SimPlatform sim;
    platform::RedirectionFlags flags;
    Console console;
    LineEntry entry;
    int raised = 0;
};

}  // namespace console::testing

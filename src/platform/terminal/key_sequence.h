#pragma once
// The first layer of the key decoder: the bytes a terminal sends are split into sequences, one
// per key, by their shape alone (a character, ESC and a character, CSI ... final, SS3 ...
// final). What each one means is the next layer's business (pc_keys.h).

#include <cstddef>
#include <string_view>

namespace platform::terminal {

struct KeySequence {
    enum class Kind {
        character,      // one typed character: an ASCII byte or a UTF-8 sequence
        alt,            // ESC and a character: the character typed with Alt
        csi,            // ESC [ parameters final
        ss3,            // ESC O parameters final
        linuxFunction,  // ESC [ [ letter: F1..F5 on the Linux console
        invalid,        // bytes that form no key: consumed and dropped
    };
    static constexpr int maxParameters = 4;

    Kind kind = Kind::invalid;
    char32_t point = 0;                  // character, alt
    char final = 0;                      // csi, ss3, linuxFunction
    bool privateMarker = false;          // the parameters begin with < = > or ?
    bool alt = false;                    // ESC ESC [ ...: a sequence typed with Alt
    int parameters[maxParameters] = {};  // -1 where a parameter is empty
    int parameterCount = 0;
    std::string_view bytes;  // the sequence as it came
    // invalid: a control sequence too long for any key, cut before its final byte had come.
    bool restToCome = false;

    int parameter(int index, int absent) const {
        return index < parameterCount && parameters[index] >= 0 ? parameters[index] : absent;
    }
};

// Longer than any key sequence: a control sequence this long is no key, and is dropped whole.
inline constexpr std::size_t longestKeySequence = 32;

// Splits the first sequence off bytes (not empty) into sequence and returns its length, or
// returns 0 when the bytes may be the start of a longer sequence that has not fully arrived.
// final: nothing more is coming, so the bytes are taken as they stand (a lone ESC is the Esc
// key). utf8: the locale names UTF-8, so bytes that form no UTF-8 character are dropped; under
// another locale each of them is a Latin-1 character.
std::size_t scanKeySequence(std::string_view bytes, bool utf8, bool final, KeySequence& sequence);

// The length of the rest of a sequence cut before its final byte (restToCome): up to and with
// its final byte, or up to a byte that cuts it short; ended tells whether either came.
std::size_t skipRestOfSequence(std::string_view bytes, bool& ended);

// Whether the bytes end with the lead byte of a UTF-8 character and fewer continuation bytes
// than it announces: the rest of the character is still to come.
bool endsInsideCharacter(std::string_view bytes);

}  // namespace platform::terminal

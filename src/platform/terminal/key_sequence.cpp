#include "platform/terminal/key_sequence.h"

namespace platform::terminal {

namespace {

constexpr char escape = 0x1B;

using Kind = KeySequence::Kind;

std::size_t invalid(std::string_view bytes, std::size_t length, KeySequence& sequence) {
    sequence = {};
    sequence.bytes = bytes.substr(0, length);
    return length;
}

bool isUtf8Lead(unsigned char byte) {
    return byte >= 0xC2 && byte <= 0xF4;
}

// The bytes of the UTF-8 character that the lead byte starts.
std::size_t utf8Length(unsigned char lead) {
    return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
}

// One UTF-8 character; 0 when it has not fully arrived.
std::size_t scanUtf8(std::string_view bytes, bool final, KeySequence& sequence) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    const std::size_t length = utf8Length(lead);
    if (!isUtf8Lead(lead)) return invalid(bytes, 1, sequence);
    char32_t point = lead & (0x3F >> (length - 1));
    for (std::size_t i = 1; i < length; ++i) {
        if (i >= bytes.size()) return final ? invalid(bytes, i, sequence) : 0;
        const auto next = static_cast<unsigned char>(bytes[i]);
        if ((next & 0xC0) != 0x80) return invalid(bytes, i, sequence);
        point = (point << 6) | (next & 0x3F);
    }
    const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (point < smallest || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
        return invalid(bytes, length, sequence);
    }
    sequence = {};
    sequence.kind = Kind::character;
    sequence.point = point;
    sequence.bytes = bytes.substr(0, length);
    return length;
}

// Bytes that form UTF-8 are read as UTF-8 whatever the locale says: the C locale names no
// encoding, and terminals send UTF-8. Other bytes are dropped under a UTF-8 locale and are one
// Latin-1 character each under any other.
std::size_t scanCharacter(std::string_view bytes, bool utf8, bool final, KeySequence& sequence) {
    const auto first = static_cast<unsigned char>(bytes[0]);
    if (first >= 0x80) {
        const std::size_t length = scanUtf8(bytes, final, sequence);
        if (length == 0 || utf8 || sequence.kind == Kind::character) return length;
    }
    sequence = {};
    sequence.kind = Kind::character;
    sequence.point = first;
    sequence.bytes = bytes.substr(0, 1);
    return 1;
}

// rxvt ends some sequences with '$', which is otherwise an intermediate byte: in key input it
// is always a final.
bool isFinalByte(unsigned char byte) {
    return byte == '$' || (byte >= 0x40 && byte <= 0x7E);
}

// A byte that belongs to the next key, not to a control sequence.
bool cutsSequence(unsigned char byte) {
    return byte < 0x20 || byte > 0x7E;
}

// Parameters and final byte of CSI or SS3, from bytes[start].
std::size_t scanControlSequence(std::string_view bytes, std::size_t start, Kind kind, bool final,
                                KeySequence& sequence) {
    KeySequence found;
    found.kind = kind;
    std::size_t at = start;
    if (at < bytes.size() && kind == Kind::csi && bytes[at] >= '<' && bytes[at] <= '?') {
        found.privateMarker = true;
        ++at;
    }
    int value = -1;
    for (; at < bytes.size(); ++at) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        if (byte >= '0' && byte <= '9') {
            value = (value < 0 ? 0 : value) * 10 + (byte - '0');
            if (value > 9999) value = 9999;
        } else if (byte == ';' || byte == ':') {
            if (found.parameterCount < KeySequence::maxParameters) {
                found.parameters[found.parameterCount++] = value;
            }
            value = -1;
        } else if (isFinalByte(byte)) {
            if (found.parameterCount < KeySequence::maxParameters &&
                (value >= 0 || found.parameterCount > 0)) {
                found.parameters[found.parameterCount++] = value;
            }
            if (at >= longestKeySequence) return invalid(bytes, at + 1, sequence);
            found.final = static_cast<char>(byte);
            found.bytes = bytes.substr(0, at + 1);
            sequence = found;
            return at + 1;
        } else if (cutsSequence(byte)) {
            return invalid(bytes, at, sequence);
        }
    }
    // A run too long for any key is not held for ever: it is dropped now, and its rest as it
    // comes (skipRestOfSequence), as when it came whole.
    if (at >= longestKeySequence) {
        invalid(bytes, at, sequence);
        sequence.restToCome = !final;
        return at;
    }
    return final ? invalid(bytes, bytes.size(), sequence) : 0;
}

std::size_t scanEscape(std::string_view bytes, bool utf8, bool final, KeySequence& sequence) {
    if (bytes.size() == 1) {
        if (!final) return 0;
        return scanCharacter(bytes, utf8, final, sequence);  // Esc alone
    }
    const char second = bytes[1];
    if (second == '[' || second == 'O') {
        if (bytes.size() == 2 && final) {
            // ESC [ or ESC O and nothing after: the bracket or the letter typed with Alt.
            sequence = {};
            sequence.kind = Kind::alt;
            sequence.point = static_cast<unsigned char>(second);
            sequence.bytes = bytes;
            return 2;
        }
        if (second == '[' && bytes.size() > 2 && bytes[2] == '[') {
            if (bytes.size() == 3) return final ? invalid(bytes, 3, sequence) : 0;
            sequence = {};
            sequence.kind = Kind::linuxFunction;
            sequence.final = bytes[3];
            sequence.bytes = bytes.substr(0, 4);
            return 4;
        }
        // The Qt terminal widget spells SS3 as ESC [ O (its keypad 5 without NumLock in
        // transmit mode is ESC [ O E): read so, its final is never typed as a character.
        if (second == '[' && bytes.size() > 2 && bytes[2] == 'O') {
            if (bytes.size() == 3 && !final) return 0;
            if (bytes.size() > 3) return scanControlSequence(bytes, 3, Kind::ss3, final, sequence);
        }
        return scanControlSequence(bytes, 2, second == '[' ? Kind::csi : Kind::ss3, final,
                                   sequence);
    }
    if (second == escape && (bytes.size() == 2 || bytes[2] == '[' || bytes[2] == 'O')) {
        if (bytes.size() == 2 && !final) return 0;
        if (bytes.size() > 2) {
            // rxvt sends a key with Alt as ESC and the key's own sequence.
            const std::size_t length = scanEscape(bytes.substr(1), utf8, final, sequence);
            if (length == 0) return 0;
            sequence.alt = true;
            sequence.bytes = bytes.substr(0, length + 1);
            return length + 1;
        }
    }
    const std::size_t length = scanCharacter(bytes.substr(1), utf8, final, sequence);
    if (length == 0) return 0;
    if (sequence.kind == Kind::character) sequence.kind = Kind::alt;
    sequence.bytes = bytes.substr(0, length + 1);
    return length + 1;
}

}  // namespace

std::size_t scanKeySequence(std::string_view bytes, bool utf8, bool final, KeySequence& sequence) {
    if (bytes[0] == escape) return scanEscape(bytes, utf8, final, sequence);
    return scanCharacter(bytes, utf8, final, sequence);
}

bool endsInsideCharacter(std::string_view bytes) {
    std::size_t continuations = 0;
    for (auto at = bytes.rbegin(); at != bytes.rend(); ++at) {
        const auto byte = static_cast<unsigned char>(*at);
        if ((byte & 0xC0) != 0x80) return isUtf8Lead(byte) && continuations + 1 < utf8Length(byte);
        if (++continuations == 3) return false;
    }
    return false;
}

std::size_t skipRestOfSequence(std::string_view bytes, bool& ended) {
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        ended = isFinalByte(byte) || cutsSequence(byte);
        if (ended) return isFinalByte(byte) ? at + 1 : at;
    }
    return bytes.size();
}

}  // namespace platform::terminal

/*
 * Turns a terminal's bytes into key records. New bytes join those held from earlier calls, decode
 * splits sequences off the front, and keyOf names each one. What cannot be split yet stays held
 * until more bytes come or endWait settles it, and the skipping of an overlong sequence carries
 * over between calls.
 */
#include "platform/terminal/key_decoder.h"

#include "platform/terminal/key_sequence.h"
#include "platform/terminal/pc_keys.h"

namespace platform::terminal {

namespace {

// A character, or bytes above 7Fh that form none: something typed that is no key.
bool typedCharacter(const KeySequence& sequence) {
    return sequence.kind == KeySequence::Kind::character ||
           (sequence.kind == KeySequence::Kind::invalid && !sequence.bytes.empty() &&
            static_cast<unsigned char>(sequence.bytes[0]) >= 0x80);
}

std::optional<KeyRecord> find(const KeyStrings& keys, std::string_view sequence) {
    const auto found = keys.find(sequence);
    if (found == keys.end()) return std::nullopt;
    return found->second;
}

}  // namespace

std::optional<KeyRecord> KeyDecoder::keyOf(const KeySequence& sequence) const {
    if (auto key = quirkKey(options_.kind, sequence.bytes)) return key;
    if (auto key = find(options_.described.named, sequence.bytes)) return key;
    if (auto key = pcKey(sequence, options_.erase)) return key;
    return find(options_.described.numbered, sequence.bytes);
}

void KeyDecoder::feed(std::string_view bytes, std::deque<KeyRecord>& keys) {
    held_.append(bytes);
    decode(false, keys);
}

void KeyDecoder::endWait(std::deque<KeyRecord>& keys) {
    decode(true, keys);
    // From here on, new bytes are read as keys again, even if the overlong sequence never ended.
    skippingRest_ = false;
}

void KeyDecoder::decode(bool final, std::deque<KeyRecord>& keys) {
    std::size_t at = 0;
    while (at < held_.size()) {
        if (skippingRest_) {
            bool ended = false;
            at += skipRestOfSequence(std::string_view(held_).substr(at), ended);
            skippingRest_ = !ended;
            continue;
        }
        KeySequence sequence;
        const std::size_t length =
            scanKeySequence(std::string_view(held_).substr(at), options_.utf8, final, sequence);
        // The scan gives 0 only while final is false, so endWait leaves nothing held.
        if (length == 0) break;
        at += length;
        skippingRest_ = sequence.restToCome;
        // Shift-F3 can have this same shape, as in CSI 1 ; 2 R, so one report at most is dropped,
        // and only while one is expected.
        const bool positionReply = sequence.kind == KeySequence::Kind::csi &&
                                   sequence.final == 'R' && sequence.parameterCount == 2;
        if (positionReply && lateReplyExpected_) {
            lateReplyExpected_ = false;
            continue;
        }
        if (auto key = keyOf(sequence)) {
            keys.push_back(*key);
        } else if (typedCharacter(sequence) && options_.untypable) {
            options_.untypable();
        }
    }
    // sequence.bytes is a view into held_, so nothing is erased before the loop is done.
    held_.erase(0, at);
}

}  // namespace platform::terminal

/*
 * Keeps breaks and decoded keys in one queue; clearing also empties the decoder's held bytes.
 */
#include "platform/terminal/key_queue.h"

#include "platform/pc_key_codes.h"

namespace platform::terminal {

void KeyQueue::addBreak() {
    keys_.push_back(pc::ctrlBreak);
}

KeyRecord KeyQueue::takeFront() {
    const KeyRecord key = keys_.front();
    keys_.pop_front();
    return key;
}

void KeyQueue::clear() {
    keys_.clear();
    decoder_.clear();
}

}  // namespace platform::terminal

/*
 * Gathers output units and hands them to the sink when the next one does not fit or on a flush.
 * The signal path shares the buffer: sent_ marks how far it has written, and writing_ keeps it out
 * during a flush.
 */
#include "platform/terminal/output_buffer.h"

#include <atomic>
#include <cstring>

namespace platform::terminal {

void OutputBuffer::append(std::string_view unit) {
    if (static_cast<std::size_t>(length_) + unit.size() > capacity) {
        flush();
        if (unit.size() > capacity) {
            sink_.write(unit.data(), unit.size());
            return;
        }
    }
    const std::size_t length = static_cast<std::size_t>(length_);
    std::memcpy(data_ + length, unit.data(), unit.size());
    // The bytes are in place before length_ counts them, so a signal in between sees only whole
    // units.
    std::atomic_signal_fence(std::memory_order_release);
    length_ = static_cast<std::sig_atomic_t>(length + unit.size());
}

// The signal path stays out while the buffer is written and emptied.
void OutputBuffer::flush() {
    const std::size_t end = static_cast<std::size_t>(length_);
    if (end == 0) return;
    writing_ = 1;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    const std::size_t sent = static_cast<std::size_t>(sent_);
    if (end > sent) sink_.write(data_ + sent, end - sent);
    length_ = 0;
    sent_ = 0;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    writing_ = 0;
}

void OutputBuffer::flushFromSignal() {
    if (writing_ != 0) return;
    const std::size_t end = static_cast<std::size_t>(length_);
    const std::size_t sent = static_cast<std::size_t>(sent_);
    if (end > sent) sink_.write(data_ + sent, end - sent);
    // length_ is left alone, since an interrupted append has already read it; the next flush
    // starts from sent_.
    sent_ = static_cast<std::sig_atomic_t>(end);
}

}  // namespace platform::terminal

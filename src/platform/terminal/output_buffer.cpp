#include "platform/terminal/output_buffer.h"

#include <atomic>
#include <cstring>

namespace platform::terminal {

void OutputBuffer::append(std::string_view unit) {
    std::size_t length = static_cast<std::size_t>(length_);
    if (length + unit.size() > capacity) {
        flush();
        length = 0;
        if (unit.size() > capacity) {
            sink_.write(unit.data(), unit.size());
            return;
        }
    }
    std::memcpy(data_ + length, unit.data(), unit.size());
    std::atomic_signal_fence(std::memory_order_release);
    length_ = static_cast<std::sig_atomic_t>(length + unit.size());
}

void OutputBuffer::flush() {
    writeOut(static_cast<std::size_t>(length_));
}

void OutputBuffer::writeOut(std::size_t end) {
    if (end == 0) return;
    writing_ = 1;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    sink_.write(data_, end);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    length_ = 0;
    writing_ = 0;
}

void OutputBuffer::flushFromSignal() {
    if (writing_ != 0) return;
    std::size_t end = static_cast<std::size_t>(length_);
    sink_.write(data_, end);
    length_ = 0;
}

}  // namespace platform::terminal

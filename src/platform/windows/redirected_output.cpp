/*
 * Gathers output in order and hands it on in larger pieces.
 */
#include "platform/windows/redirected_output.h"

namespace platform::windows {

void RedirectedOutput::append(std::string_view bytes) {
    // With 16,000 bytes held, 500 more would pass 16,384, so the 16,000 go out first.
    if (pending_.size() + bytes.size() > capacity) flush();
    pending_ += bytes;
}

void RedirectedOutput::flush() {
    std::size_t done = 0;
    while (done < pending_.size()) {
        DWORD written = 0;
        const auto count = static_cast<DWORD>(pending_.size() - done);
        // A success that wrote nothing also ends the loop, which would otherwise never advance.
        if (!WriteFile(output_, pending_.data() + done, count, &written, nullptr) || written == 0) {
            break;
        }
        done += written;
    }
    pending_.clear();
}

}  // namespace platform::windows

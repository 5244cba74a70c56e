#pragma once
// Standard input as the run reads it, byte by byte. A regular file is read ahead in large
// blocks, and at every end of the run (the process end and the ending signals) its offset is
// set back to just past the last byte the run took, so that the next reader of the file goes
// on from there, as a utility reading a seekable standard input leaves it. Anything else (a
// pipe, a device) is read one byte per read, so that not a byte beyond the run's own is taken
// from it; the pending output is written out only when such a read would wait.

#include <sys/types.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace platform::posix {

class StandardInput {
  public:
    enum class Outcome {
        byte,
        end,    // the end of the input
        woken,  // the wait was interrupted, by a break or another signal: ask again
        failed  // the read failed with errorNumber
    };
    struct Read {
        Outcome outcome;
        std::uint8_t byte = 0;
        int errorNumber = 0;
    };

    // beforeWait runs before a read that would wait. One standard input at a time.
    explicit StandardInput(std::function<void()> beforeWait);
    ~StandardInput();
    StandardInput(const StandardInput&) = delete;
    StandardInput& operator=(const StandardInput&) = delete;

    // Whether the input is a regular file read ahead, which the end gives back.
    bool readsAhead() const { return readsAhead_; }
    // The next byte. A wait for one also ends on a break (break_signal.h).
    Read read() { return next_ < filled_ ? take() : refill(); }

    // Sets a file read ahead back to just past the last byte taken. Async-signal-safe, and
    // harmless when repeated: the offset is set, not moved.
    void giveBack() const;
    // The same for the standard input in use, from a signal handler.
    static void giveBackFromSignal();

  private:
    Read take() {
        taken_.store(taken_.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
        return {Outcome::byte, block_[next_++]};
    }
    Read refill();
    Read readOneByte();

    static constexpr std::size_t blockSize = 65536;
    std::function<void()> beforeWait_;
    bool readsAhead_ = false;  // a regular file, read in blocks
    // Set before the first block is read: from then on the file's offset may stand ahead. A word,
    // not a bool, for the signal path: a byte's atomics are not lock-free on 64-bit RISC-V.
    std::atomic<int> aheadOfTaken_{0};
    std::unique_ptr<std::uint8_t[]> block_;
    std::size_t next_ = 0, filled_ = 0;
    // The file offset just past the last byte taken, for the signal path.
    std::atomic<off_t> taken_{0};
    static_assert(std::atomic<off_t>::is_always_lock_free && std::atomic<int>::is_always_lock_free);
};

}  // namespace platform::posix

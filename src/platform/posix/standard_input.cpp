#include "platform/posix/standard_input.h"

#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <utility>

#include "platform/posix/break_signal.h"

namespace platform::posix {

namespace {

// The standard input of the run, for the signal path.
std::atomic<StandardInput*> active{nullptr};
static_assert(std::atomic<StandardInput*>::is_always_lock_free);

// Only a regular file can be given back what was read ahead: other descriptors that accept a
// seek (some devices) do not go back by it.
bool isRegularFile(int fd) {
    struct stat status {};
    return fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

StandardInput::StandardInput(std::function<void()> beforeWait)
    : beforeWait_(std::move(beforeWait)) {
    if (active != nullptr) throw std::logic_error("one standard input at a time");
    if (isRegularFile(0)) {
        const off_t start = lseek(0, 0, SEEK_CUR);
        readsAhead_ = start >= 0;
        taken_.store(start, std::memory_order_relaxed);
    }
    // Left unfilled: the memory of a block is touched only as far as a read fills it.
    if (readsAhead_) block_.reset(new std::uint8_t[blockSize]);
    active = this;
}

StandardInput::~StandardInput() {
    giveBack();
    active = nullptr;
}

StandardInput::Read StandardInput::refill() {
    if (!readsAhead_) return readOneByte();
    aheadOfTaken_.store(1);
    for (;;) {
        const ssize_t count = ::read(0, block_.get(), blockSize);
        if (count > 0) {
            next_ = 0;
            filled_ = static_cast<std::size_t>(count);
            return take();
        }
        if (count == 0) return {Outcome::end};
        if (errno != EINTR) return {Outcome::failed, 0, errno};
    }
}

// A byte already waiting is read at once; before a read that would wait the output goes out,
// and the wait ends on a break too.
StandardInput::Read StandardInput::readOneByte() {
    pollfd waits[2] = {{0, POLLIN, 0}, {-1, POLLIN, 0}};
    int ready = poll(waits, 1, 0);
    if (ready == 0) {
        beforeWait_();
        waits[1].fd = breakWakeFd();
        ready = poll(waits, waits[1].fd >= 0 ? 2 : 1, -1);
    }
    if (ready < 0 || waits[0].revents == 0) return {Outcome::woken};
    std::uint8_t byte = 0;
    const ssize_t got = ::read(0, &byte, 1);
    if (got == 1) return {Outcome::byte, byte};
    if (got == 0) return {Outcome::end};
    if (errno == EINTR) return {Outcome::woken};
    return {Outcome::failed, 0, errno};
}

void StandardInput::giveBack() const {
    if (aheadOfTaken_.load(std::memory_order_relaxed) != 0) {
        lseek(0, taken_.load(std::memory_order_relaxed), SEEK_SET);
    }
}

void StandardInput::giveBackFromSignal() {
    const StandardInput* input = active.load();
    if (input != nullptr) input->giveBack();
}

}  // namespace platform::posix

/*
 * Answers questions about another process from its /proc files and, for the time limit of a ppoll,
 * from its memory. Each query reads the files afresh, so the process may have moved on by the time
 * the caller acts; waitUntil repeats a condition until it holds. When a file cannot be read its
 * text is empty, which the queries turn into a plain answer such as no value, false or 0.
 */
#include "support/process_state.h"

#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>

#include "support/file_contents.h"

namespace testing_support {

namespace {

std::string procFile(pid_t pid, const char* name) {
    return fileContents("/proc/" + std::to_string(pid) + "/" + name);
}

// The state letter and the parent, which follow the command name in parentheses.
struct Stat {
    char state = '?';
    pid_t parent = 0;
};

Stat statOf(pid_t pid) {
    const std::string stat = procFile(pid, "stat");
    Stat result;
    // The command name may itself hold spaces and parentheses, so parsing starts after the last
    // ')': "7 (a) b) S 3" gives state S and parent 3.
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos) return result;
    std::istringstream(stat.substr(close + 1)) >> result.state >> result.parent;
    return result;
}

// The value on the line "name:\tvalue" of the file.
std::string field(const std::string& lines, std::string_view name) {
    std::istringstream text(lines);
    for (std::string line; std::getline(text, line);) {
        const std::size_t colon = line.find(':');
        if (colon != std::string::npos && std::string_view(line).substr(0, colon) == name) {
            std::istringstream value(line.substr(colon + 1));
            std::string word;
            value >> word;
            return word;
        }
    }
    return "";
}

// A ppoll's time limit, read from the process's memory.
long ppollLimit(pid_t pid, unsigned long address) {
    // ppoll takes a null pointer as no time limit, which is -1 here.
    if (address == 0) return -1;
    timespec limit{};
    iovec local{&limit, sizeof limit}, remote{reinterpret_cast<void*>(address), sizeof limit};
    if (process_vm_readv(pid, &local, 1, &remote, 1, 0) != sizeof limit) return -1;
    // Whole milliseconds, rounded down: 1 s and 500000000 ns give 1500.
    return limit.tv_sec * 1000L + limit.tv_nsec / 1000000L;
}

}  // namespace

std::optional<long> inputWaitLimit(pid_t pid) {
    if (statOf(pid).state != 'S') return std::nullopt;
    std::istringstream call(procFile(pid, "syscall"));
    long number = -1;
    unsigned long first = 0, second = 0, third = 0;
    // The call number is decimal and the arguments are hexadecimal, hence the switch to std::hex
    // after the first. A running process shows the word "running" instead, so the extraction fails
    // and there is no answer.
    if (!(call >> number >> std::hex >> first >> second >> third)) return std::nullopt;
#ifdef SYS_poll
    if (number == SYS_poll) {
        // poll's limit is an int, but the argument is shown as an unsigned register: 0xffffffff
        // has to be narrowed to 32 bits to become -1 again.
        const int limit = static_cast<int>(static_cast<unsigned int>(third));
        return limit < 0 ? -1 : limit;
    }
#endif
    if (number == SYS_ppoll) return ppollLimit(pid, third);
    if (number == SYS_read) return -1;
    return std::nullopt;
}

bool waitsForInputWithoutLimit(pid_t pid) {
    // An empty optional compares unequal to -1, so a process that is running or asleep elsewhere
    // gives false.
    return inputWaitLimit(pid) == -1;
}

bool waitsToWrite(pid_t pid) {
    if (statOf(pid).state != 'S') return false;
    std::istringstream call(procFile(pid, "syscall"));
    long number = -1;
    return (call >> number) && (number == SYS_write || number == SYS_writev);
}

bool stopped(pid_t pid) {
    return statOf(pid).state == 'T';
}

bool signalPending(pid_t pid, int signal) {
    const std::string status = procFile(pid, "status");
    // Signal n is bit n - 1 of the mask, so SIGTERM, 15, is 0x4000; signal must be at least 1.
    const unsigned long long bit = 1ULL << (signal - 1);
    // SigPnd holds signals sent to the thread, ShdPnd those sent to the whole process, as kill
    // does.
    for (const char* set : {"SigPnd", "ShdPnd"}) {
        const std::string signals = field(status, set);
        if (!signals.empty() && (std::stoull(signals, nullptr, 16) & bit) != 0) return true;
    }
    return false;
}

long bytesRead(pid_t pid) {
    const std::string read = field(procFile(pid, "io"), "rchar");
    return read.empty() ? 0 : std::stol(read);
}

pid_t childOf(pid_t parent) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        const pid_t pid = std::stoi(name);
        // The first match in directory order wins if there are several children. A process that
        // ended during the scan has parent 0 and matches no real parent.
        if (statOf(pid).parent == parent) return pid;
    }
    return 0;
}

bool waitUntil(const std::function<bool()>& condition, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The condition is tried before the clock, so it is checked at least once even with a limit of
    // zero.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

std::string commandOutput(const std::string& command) {
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 4096> chunk;
        // fread returns 0 at the end of the output, which ends the loop.
        while (std::size_t count = fread(chunk.data(), 1, chunk.size(), pipe)) {
            output.append(chunk.data(), count);
        }
        pclose(pipe);
    }
    return output;
}

}  // namespace testing_support

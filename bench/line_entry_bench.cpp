// Typing latency, and the cost of the final wait, through a pseudo-terminal: the line entry runs on
// the terminal platform in a child process; the benchmark types on the master side and waits for
// the echo. The child's own processor time is reported per key (getrusage in the child), apart from
// the time the kernel's pseudo-terminal takes.
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>

#include "console/input/key_poll.h"
#include "console/input/line_entry.h"
#include "platform/posix/posix_platform.h"

extern char** environ;

namespace {

// A run of the terminal platform in a child on a fresh pseudo-terminal; when its body
// returns it sends its processor time in microseconds through a pipe.
class ChildOnPty {
  public:
    explicit ChildOnPty(void (*body)()) {
        winsize size{};
        size.ws_row = 25;
        size.ws_col = 80;
        int slave = -1;
        if (openpty(&master_, &slave, nullptr, nullptr, &size) != 0) std::abort();
        int report[2];
        if (pipe(report) != 0) std::abort();
        child_ = fork();
        if (child_ == 0) {
            close(master_);
            close(report[0]);
            setsid();
            dup2(slave, 0);
            dup2(slave, 1);
            close(slave);
            runChild(body, report[1]);
        }
        close(slave);
        close(report[1]);
        report_ = report[0];
        waitFor("\x1b[6n");
        type("\x1b[1;1R");
    }

    // Types the keys that end the child, and gives its processor time in microseconds.
    double finish(std::string_view lastKeys) {
        type(lastKeys);
        std::string micros;
        char bytes[64];
        for (ssize_t count; (count = read(report_, bytes, sizeof bytes)) > 0;) {
            micros.append(bytes, static_cast<std::size_t>(count));
        }
        drain();
        waitpid(child_, nullptr, 0);
        close(report_);
        close(master_);
        return std::atof(micros.c_str());
    }

    void type(std::string_view bytes) {
        if (write(master_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
            std::abort();
        }
    }

    // Reads the terminal until the text has come; the bytes read are counted.
    void waitFor(std::string_view text) {
        for (;;) {
            const std::size_t found = seen_.find(text);
            if (found != std::string::npos) {
                seen_.erase(0, found + text.size());
                return;
            }
            char bytes[4096];
            const ssize_t count = read(master_, bytes, sizeof bytes);
            if (count <= 0) std::abort();
            received_ += static_cast<std::size_t>(count);
            ++reads_;
            seen_.append(bytes, static_cast<std::size_t>(count));
        }
    }

    std::size_t received() const { return received_; }
    std::size_t reads() const { return reads_; }

  private:
    [[noreturn]] static void runChild(void (*body)(), int report) {
        body();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const double micros =
            static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e6 +
            static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
        const std::string text = std::to_string(micros);
        [[maybe_unused]] ssize_t written = write(report, text.data(), text.size());
        _exit(0);
    }

    void drain() {
        pollfd input{master_, POLLIN, 0};
        char bytes[4096];
        while (poll(&input, 1, 50) > 0 && read(master_, bytes, sizeof bytes) > 0) {
        }
    }

    int master_ = -1;
    int report_ = -1;
    pid_t child_ = -1;
    std::string seen_;
    std::size_t received_ = 0;
    std::size_t reads_ = 0;
};

// Enters lines until it reads the line "q".
void enterLines() {
    platform::posix::PosixPlatform platform(environ);
    platform.setBreakChecking(false);
    platform::RedirectionFlags flags;
    console::Console console(platform, flags);
    console.setUp();
    console::LineEntry entry(console, platform, flags);
    while (std::string_view(entry.enter().text) != "q") console.lineEnd();
}

constexpr std::string_view endLines = "\x15q\r";

// One key and its echo: 'x' typed over the same character again and again (Left, then 'x' in
// overwrite mode), so the text never grows. Only the 'x' round trip is timed.
void KeyToEcho(benchmark::State& state) {
    ChildOnPty editor(enterLines);
    editor.type("x");
    editor.waitFor("x");
    long keys = 1;
    for (auto _ : state) {
        editor.type("\x1b[D");
        editor.waitFor("H");
        const auto start = std::chrono::steady_clock::now();
        editor.type("x");
        editor.waitFor("x");
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        keys += 2;
    }
    const double micros = editor.finish(endLines);
    state.counters["program_us_per_key"] = micros / static_cast<double>(keys);
}
BENCHMARK(KeyToEcho)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A pasted burst of 200 characters, then Ctrl-U to empty the line again. The echo comes in
// batches of 16: the terminal receives few writes, not one per character.
void PastedBurst(benchmark::State& state) {
    ChildOnPty editor(enterLines);
    const std::string burst = std::string(199, 'a') + "Z";
    long keys = 0;
    for (auto _ : state) {
        editor.type(burst);
        editor.waitFor("Z");
        editor.type("\x15Y\x15");
        editor.waitFor("Y");
        keys += static_cast<long>(burst.size()) + 3;
    }
    const std::size_t reads = editor.reads();
    const double micros = editor.finish(endLines);
    state.counters["program_us_per_key"] = micros / static_cast<double>(keys);
    state.counters["reads_per_burst"] =
        static_cast<double>(reads) / static_cast<double>(state.iterations());
}
BENCHMARK(PastedBurst)->Unit(benchmark::kMicrosecond);

// The final wait: the key poll asked again and again until a key comes.
void waitForAKey() {
    platform::posix::PosixPlatform platform(environ);
    platform.setBreakChecking(false);
    platform.cursorPosition();
    const platform::RedirectionFlags flags;
    while (console::compareTexts(console::keyPoll(platform, flags).value(), "") == 0) {
    }
}

// The processor time of a wait of 5 seconds: the poll rests in the kernel between its answers.
void FinalWaitOfFiveSeconds(benchmark::State& state) {
    for (auto _ : state) {
        ChildOnPty waiting(waitForAKey);
        std::this_thread::sleep_for(std::chrono::seconds(5));
        state.counters["program_ms_in_5s"] = waiting.finish("k") / 1000.0;
    }
}
BENCHMARK(FinalWaitOfFiveSeconds)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

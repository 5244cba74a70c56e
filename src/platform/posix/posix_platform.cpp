#include "platform/posix/posix_platform.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

#include "platform/environment_lookup.h"
#include "platform/posix/break_signal.h"
#include "platform/posix/descriptors.h"
#include "platform/posix/terminal_signals.h"
#include "platform/posix/terminfo_file.h"
#include "platform/posix/window_size.h"
#include "platform/terminal/terminfo_entry.h"

namespace platform::posix {

namespace {

bool namesUtf8(std::string locale) {
    for (char& c : locale) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return locale.find("utf-8") != std::string::npos || locale.find("utf8") != std::string::npos;
}

// Chooses the fallbacks from the environment: TERM unset or "dumb" makes a plain terminal, and
// the locale decides between UTF-8 and ASCII glyphs.
TerminalOptions terminalOptionsFrom(const char* const* environment) {
    TerminalOptions options;
    const char* term = lookUpEnvironment(environment, "TERM");
    options.plain = term == nullptr || *term == '\0' || std::strcmp(term, "dumb") == 0;
    if (!options.plain) {
        const std::string bytes = terminfoEntry(environment);
        const terminal::TerminfoEntry entry(bytes);
        options.describedKeys = terminal::keysOfTerminfoEntry(entry);
        options.kind = terminal::terminalKindOf(term);
        options.cursorShapes =
            terminal::cursorShapeControlFor(environment, entry.hasExtendedString("Ss"));
    }
    // The locale in force for characters is the first of these that is set and not empty.
    options.utf8 = false;
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = lookUpEnvironment(environment, name);
        if (value != nullptr && *value != '\0') {
            options.utf8 = namesUtf8(value);
            break;
        }
    }
    return options;
}

// The screen of a run with a standard stream on a terminal: standard output when it is one,
// else the controlling terminal, else standard input. Keys come from standard input when it is
// the terminal, so that a write-only standard output still serves.
TerminalFiles terminalFiles(bool inputIsTerminal, bool outputIsTerminal) {
    if (outputIsTerminal && inputIsTerminal) return TerminalFiles{1, 0};
    const int tty = aboveStandardStreams(open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC));
    if (outputIsTerminal) return TerminalFiles{1, tty >= 0 ? tty : 1, tty};
    if (tty >= 0) return TerminalFiles{tty, tty, tty};
    return TerminalFiles{0, 0};
}

}  // namespace

// A write to a pipe whose reader is gone fails with EPIPE instead of ending the process: the
// output is lost, as on a full disk, and the run goes on. The signals are caught before the
// terminal's modes change, so that none finds them changed and not given back. With neither
// standard stream on a terminal nothing reaches the screen: the controlling terminal is left
// alone, no query is sent nor its entry read, and only its width counts, where the redirected
// lines break. The ending signals then give back only what was read ahead of the input.
PosixPlatform::PosixPlatform(const char* const* environment)
    : environment_(environment),
      inputIsTerminal_(isatty(0) != 0),
      outputIsTerminal_(isatty(1) != 0) {
    std::signal(SIGPIPE, SIG_IGN);
    installBreakSignal();
    if (!inputIsTerminal_ && !outputIsTerminal_) {
        setUnseenScreenSize(controllingTerminalSize());
        if (standardInput_.readsAhead()) installTerminalSignals();
        return;
    }
    installTerminalSignals();
    TerminalOptions options = terminalOptionsFrom(environment);
    options.keyboardRead = inputIsTerminal_;
    terminal_ = std::make_unique<Terminal>(terminalFiles(inputIsTerminal_, outputIsTerminal_),
                                           std::move(options));
    breakChecking_ = terminal_->signalsFromKeysAtStart();
    if (!outputIsTerminal_) terminal_->setCompanion(&standardOutput_);
}

// The signal actions matter only to a process that goes on after the platform.
PosixPlatform::~PosixPlatform() {
    giveBack();
    removeTerminalSignals();
    removeBreakSignal();
}

// The process's end does not run the destructor of the platform that ends it: the handlers stay
// until the exit, and find nothing left to give back. Output that could not be written is said
// on standard error once the terminal is given back, and a run that would have ended well ends
// with status 1; a reader that went away is no failure.
void PosixPlatform::endProcess(int exitCode) {
    giveBack();
    const int failure = standardOutputSink_.failure();
    if (failure != 0 && failure != EPIPE) {
        const std::string report =
            std::string("arcsine: standard output: ") + std::strerror(failure) + "\n";
        DescriptorSink(2).write(report.data(), report.size());
        if (exitCode == 0) exitCode = lostOutputExitCode;
    }
    std::exit(exitCode);
}

void PosixPlatform::giveBack() {
    standardInput_.giveBack();
    standardOutput_.flush();
    terminal_.reset();
}

// Without a terminal the rest is taken all the same, and one without limit lasts until a
// signal.
void PosixPlatform::restWithoutKeyboard(int milliseconds) {
    flushAll();
    poll(nullptr, 0, milliseconds);
}

// What was written stays in the buffers meanwhile: it goes out when the next key read waits,
// so that a key typed once the text shows is never one that the caller discards after the pause.
void PosixPlatform::pause(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

bool PosixPlatform::isConsole(StandardHandle handle) {
    return handle == StandardHandle::input ? inputIsTerminal_ : outputIsTerminal_;
}

// No key record can carry a break to a redirected standard input: the break is reported as
// the read it interrupted (EINTR), before the byte that may already wait.
std::optional<std::uint8_t> PosixPlatform::readStandardInput() {
    for (;;) {
        if (takeBreak()) reportCriticalError(EINTR);
        const StandardInput::Read read = standardInput_.read();
        switch (read.outcome) {
            case StandardInput::Outcome::byte:
                return read.byte;
            case StandardInput::Outcome::woken:
                continue;
            case StandardInput::Outcome::failed:
                reportCriticalError(read.errorNumber);
                return std::nullopt;
            case StandardInput::Outcome::end:
                return std::nullopt;
        }
    }
}

void PosixPlatform::writeRedirectedOutput(std::string_view bytes) {
    standardOutput_.append(bytes);
}

void PosixPlatform::setBreakChecking(bool on) {
    breakChecking_ = on;
    setBreakFromSignal(!on);
    if (terminal_) terminal_->setSignalsFromKeys(on);
}

void PosixPlatform::flushAll() {
    standardOutput_.flush();
    if (terminal_) terminal_->flush();
}

}  // namespace platform::posix

#pragma once
// Run-time errors: every failure the program cannot recover from is raised as one exception
// type carrying its error code. Raising never returns.

#include <cstdint>
#include <exception>

namespace errors {

// Numbered run-time errors (1..255) and the start-up errors (9800h..98FFh).
enum ErrorCode : std::uint16_t {
    illegalFunctionCall = 5,
    overflow = 6,
    divisionByZero = 11,
    typeMismatch = 13,
    deviceTimeout = 24,
    deviceFault = 25,
    outOfPaper = 27,
    deviceIoError = 57,
    inputPastEndOfFile = 62,
    deviceUnavailable = 68,
    permissionDenied = 70,
    diskNotReady = 71,
    diskMediaError = 72,
    unprintableError = 255,
    // The break key during the line entry: reported as "*Break*", not as a fatal error.
    userBreak = 0x800D,
    requiresNewerPlatform = 0x9800,
};

// Codes from here on are start-up errors: reported without a location, and ending before
// anything was saved.
inline constexpr std::uint16_t firstStartUpError = requiresNewerPlatform;

// What a service raises when it meets a failure it cannot recover from: the code alone. The
// failing location is the program's last mark (errors/program_location.h).
class RunTimeError final : public std::exception {
  public:
    explicit RunTimeError(std::uint16_t code) : code_(code) {}
    std::uint16_t code() const { return code_; }
    const char* what() const noexcept override { return "run-time error"; }

  private:
    std::uint16_t code_;
};

[[noreturn]] inline void raiseError(std::uint16_t code) {
    throw RunTimeError(code);
}

// Runs the step and gives the code of the error it raised, 0 when it raised none: the prompted
// input's redo hook, which answers an error in a typed item instead of ending the program.
template <typename Step>
std::uint16_t errorCodeRaisedBy(Step&& step) {
    try {
        step();
        return 0;
    } catch (const RunTimeError& error) {
        return error.code();
    }
}

}  // namespace errors

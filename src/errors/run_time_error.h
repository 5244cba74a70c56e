#pragma once
// Run-time errors: every failure the program cannot recover from is raised as one exception
// type carrying its error code and the failing location. Raising never returns.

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
    breakKey = 0x800D,
    requiresNewerPlatform = 0x9800,
};

// Codes from here on are start-up errors: reported without a location, and ending before
// anything was saved.
inline constexpr std::uint16_t firstStartUpError = requiresNewerPlatform;

// Where the program's own code called the failing service: a segment and an offset.
struct ProgramLocation {
    std::uint16_t segment = 0;
    std::uint16_t offset = 0;
    friend constexpr bool operator==(ProgramLocation, ProgramLocation) = default;
};

class RunTimeError final : public std::exception {
  public:
    RunTimeError(std::uint16_t code, ProgramLocation location) : code_(code), location_(location) {}
    std::uint16_t code() const { return code_; }
    ProgramLocation location() const { return location_; }
    const char* what() const noexcept override { return "run-time error"; }

  private:
    std::uint16_t code_;
    ProgramLocation location_;
};

// The program marks each of its calls and steps before making it, so that a service failing
// inside it is reported at that location.
void markProgramLocation(ProgramLocation location);

// Throws RunTimeError for the code at the current program location.
[[noreturn]] void raiseError(std::uint16_t code);

// The redo hook of the prompted input: while `step` runs, an error it raises comes back here
// as its code (0 when none) instead of ending the program.
template <typename Step>
std::uint16_t underRedoHook(Step&& step) {
    try {
        step();
        return 0;
    } catch (const RunTimeError& error) {
        return error.code();
    }
}

}  // namespace errors

#pragma once
// Where a failing service was called from. The program marks each of its calls and steps
// before making it; the run's mark is owned by the process control and handed to the program,
// so a service that fails inside a step raises only its code and the report names the mark.

#include <cstdint>

namespace errors {

// A return point in the program's code: a segment and an offset.
struct ProgramLocation {
    std::uint16_t segment = 0;
    std::uint16_t offset = 0;
    friend constexpr bool operator==(ProgramLocation, ProgramLocation) = default;
};

class LocationMark {
  public:
    void mark(ProgramLocation location) { location_ = location; }
    ProgramLocation last() const { return location_; }

  private:
    ProgramLocation location_;
};

}  // namespace errors

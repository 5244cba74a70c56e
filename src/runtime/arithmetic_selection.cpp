/*
 * Settles which floating-point implementation a run uses: the environment is looked at first, the
 * answer goes to the selector, and what the selector returns is reset before the caller gets it.
 */
#include "runtime/arithmetic_selection.h"

#include <algorithm>
#include <string_view>

#include "numeric/soft/soft_arithmetic.h"
#include "numeric/x87/x87_arithmetic.h"

namespace runtime {

namespace {

// Holds the implementations as members, so a pointer from select() is good only as long as this
// object lives.
class MachineArithmetics final : public ArithmeticSelector {
  public:
    numeric::Arithmetic* select(bool softwareAsked) override {
#ifdef ARCSINE_HAS_X87
        if (!softwareAsked) return &x87_;
#else
        (void)softwareAsked;
#endif
        return &software_;
    }

  private:
    numeric::SoftArithmetic software_;
#ifdef ARCSINE_HAS_X87
    numeric::X87Arithmetic x87_;
#endif
};

// True when the switch is set; a value left after the blanks is echoed.
bool softwareAsked(platform::Platform& platform) {
    const char* entry = platform.environmentValue("NO87");
    if (entry == nullptr) return false;
    std::string_view value(entry);
    // For a value of blanks alone the search gives npos, which min cuts to the size: three blanks
    // lose all 3 characters and nothing is echoed, yet the switch still counts as set.
    value.remove_prefix(std::min(value.find_first_not_of(' '), value.size()));
    if (!value.empty()) {
        platform.writeEnvironmentText(value);
        platform.writeStandardOutput("\r\n");
    }
    return true;
}

}  // namespace

std::unique_ptr<ArithmeticSelector> machineArithmetics() {
    return std::make_unique<MachineArithmetics>();
}

numeric::Arithmetic* selectArithmetic(platform::Platform& platform, ArithmeticSelector& selector) {
    numeric::Arithmetic* chosen = selector.select(softwareAsked(platform));
    if (chosen != nullptr) chosen->reset();
    return chosen;
}

}  // namespace runtime

/*
 * Keeps one current arithmetic for the whole program: selectArithmetic sets it from the
 * environment and the build, then resets it. The other two public functions act on whatever it
 * points to, which before a selection is the software one.
 */
#include "numeric/select_arithmetic.h"

#include <algorithm>
#include <cstring>

#include "numeric/soft/soft_arithmetic.h"
#include "numeric/x87/x87_arithmetic.h"

namespace numeric {

namespace {

SoftArithmetic softArithmetic;
#ifdef ARCSINE_HAS_X87
X87Arithmetic x87Arithmetic;
#endif
Arithmetic* current = &softArithmetic;

constexpr std::string_view softwareSwitch = "NO87=";

// The first entry naming the switch, or null.
const char* findSoftwareSwitch(const char* const* environment) {
    if (environment == nullptr) return nullptr;
    for (const char* const* entry = environment; *entry != nullptr; ++entry) {
        // The match is case-sensitive and includes the equals sign, so an entry such as NO87X=1 is
        // passed over.
        if (std::strncmp(*entry, softwareSwitch.data(), softwareSwitch.size()) == 0) return *entry;
    }
    return nullptr;
}

void echoSwitchValue(const char* entry, const StandardOutputWriter& write) {
    std::string_view value(entry + softwareSwitch.size());
    // For an all-blank value find_first_not_of gives npos, which min cuts to the length; the value
    // becomes empty and nothing is written.
    value.remove_prefix(std::min(value.find_first_not_of(' '), value.size()));
    if (value.empty()) return;
    write(value);
    write("\r\n");
}

}  // namespace

Arithmetic& selectArithmetic(const char* const* environment, const StandardOutputWriter& write) {
    if (const char* entry = findSoftwareSwitch(environment)) {
        echoSwitchValue(entry, write);
        current = &softArithmetic;
    } else {
#ifdef ARCSINE_HAS_X87
        current = &x87Arithmetic;
#else
        current = &softArithmetic;
#endif
    }
    current->reset();
    return *current;
}

Arithmetic& currentArithmetic() {
    return *current;
}

void resetArithmetic() {
    current->reset();
}

}  // namespace numeric

#pragma once
// What reading one number text gives, before its type suffix and terminator.

#include <cstdint>

namespace console {

struct NumberText {
    double value = 0;
    bool overflow = false;  // the magnitude reached the overflow bound; raised after the suffix
    bool notInt32 = true;
    bool notInt16 = true;
};

}  // namespace console

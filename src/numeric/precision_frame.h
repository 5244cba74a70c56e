#pragma once
// The frame of the steps that must round as the run's word does whatever word the caller has
// installed: it installs the precision word for its scope and gives the caller's word back
// when the scope ends, by an error as well as by a return.

#include <cstdint>

#include "numeric/arithmetic.h"

namespace numeric {

class PrecisionFrame {
  public:
    // The precision word of the caller's, with the exception masks added to the caller's.
    explicit PrecisionFrame(Arithmetic& arithmetic, std::uint16_t addedMasks = 0)
        : arithmetic_(arithmetic), callerWord_(arithmetic.controlWord()) {
        arithmetic_.setControlWord(precisionWord(callerWord_) | addedMasks);
    }
    ~PrecisionFrame() { arithmetic_.setControlWord(callerWord_); }
    PrecisionFrame(const PrecisionFrame&) = delete;
    PrecisionFrame& operator=(const PrecisionFrame&) = delete;

  private:
    Arithmetic& arithmetic_;
    std::uint16_t callerWord_;
};

}  // namespace numeric

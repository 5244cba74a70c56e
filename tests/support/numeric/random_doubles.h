#pragma once
// Shared by the tests of the display form and the number conversion: random doubles over every
// exponent, and the exact bits of a double.

#include <bit>
#include <cstdint>
#include <random>

namespace testing_support {

inline std::uint64_t bitsOf(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

// Finite doubles of either sign with the exponent field uniform: subnormals to the largest.
class RandomDoubles {
  public:
    explicit RandomDoubles(std::uint64_t seed) : engine_(seed) {}
    double next() {
        for (;;) {
            const std::uint64_t bits = engine_();
            if (((bits >> 52) & 0x7FF) != 0x7FF) return std::bit_cast<double>(bits);
        }
    }
    std::mt19937_64& engine() { return engine_; }

  private:
    std::mt19937_64 engine_;
};

}  // namespace testing_support

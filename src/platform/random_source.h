#pragma once
// Whole random numbers for textures and chip spray. The drawing code asks
// for "a number from 0 to n - 1", nothing more; the program seeds the
// generator from the clock, tests give it a fixed seed so that a texture is
// the same picture every run.
#include <cstdint>

namespace trunovo::platform {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Uniform over 0 .. n - 1; 0 when n < 1.
    virtual int Random(int n) = 0;
};

// A 32-bit linear congruential generator: small, fast and the same on
// every platform and standard library, which the stored control pictures
// of the tests rely on.
class LcgRandom final : public RandomSource {
public:
    explicit LcgRandom(std::uint32_t seed) : seed_(seed) {}
    int Random(int n) override;
    std::uint32_t Seed() const { return seed_; }

private:
    std::uint32_t seed_;
};

// A seed that differs from one start of the program to the next.
std::uint32_t SeedFromClock();

}  // namespace trunovo::platform

#include "platform/random_source.h"

#include <chrono>

namespace trunovo::platform {

int LcgRandom::Random(int n) {
    seed_ = seed_ * 134775813u + 1u;
    if (n < 1) return 0;
    // The high bits of the state are the well-mixed ones: scale them to the
    // range instead of taking a remainder of the low bits.
    return static_cast<int>((static_cast<std::uint64_t>(seed_) * static_cast<std::uint64_t>(n)) >> 32);
}

std::uint32_t SeedFromClock() {
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count() ^
                       std::chrono::system_clock::now().time_since_epoch().count();
    return static_cast<std::uint32_t>(ticks) ^ static_cast<std::uint32_t>(static_cast<std::uint64_t>(ticks) >> 32);
}

}  // namespace trunovo::platform

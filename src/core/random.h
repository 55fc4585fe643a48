#pragma once

#include <QtGlobal>

#include <cstdint>

namespace numora {

// xoshiro256+ : fast, small state, good enough for drawing simulations. Each thread that draws
// owns its own generator; none is shared between threads.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0x9E3779B97F4A7C15ull) { Seed(seed); }
    void Seed(std::uint64_t seed);
    // Inline, so a generator copied into a drawing loop keeps its state in registers.
    std::uint64_t Next() {
        const std::uint64_t result = state_[0] + state_[3];
        const std::uint64_t t = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = (state_[3] << 45) | (state_[3] >> 19);
        return result;
    }

    // A single-precision fraction in [0, 1): 24 random bits times 2^-24, so it can never round up
    // to 1.0f the way a double near 1 or a 32-bit integer / 2^32 would.
    float NextFraction() { return static_cast<float>(Next() >> 40) * (1.0f / 16777216.0f); }

    // lo + floor((hi - lo + 1) * r); lo <= hi.
    qint16 InRange(int lo, int hi) {
        const float span = static_cast<float>(hi - lo + 1);
        return static_cast<qint16>(lo + static_cast<int>(span * NextFraction()));
    }

private:
    std::uint64_t state_[4];
};

// The user-interface thread's generator, used by RandomInRange.
RandomGenerator& UiRandom();

// Seeds the user-interface thread's generator from the clock; each main window calls it once.
void SeedRandom();

// A whole number in lo..hi, each value equally likely.
inline qint16 RandomInRange(int lo, int hi) {
    return UiRandom().InRange(lo, hi);
}

} // namespace numora

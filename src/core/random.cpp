#include "core/random.h"

#include <QDateTime>
#include <QThread>

#include <chrono>

namespace numora {

namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
} // namespace

void RandomGenerator::Seed(std::uint64_t seed) {
    for (auto& word : state_)
        word = SplitMix(seed);
}

RandomGenerator& UiRandom() {
    thread_local RandomGenerator generator;
    return generator;
}

void SeedRandom() {
    const auto ticks =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    const auto now = static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch());
    UiRandom().Seed(now * 0x100000001B3ull ^ ticks);
}

} // namespace numora

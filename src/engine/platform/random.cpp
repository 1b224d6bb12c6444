// One generator for the whole engine: the same seed gives the same sequence of draws.

#include "engine/platform/random.h"

#include <chrono>
#include <random>

namespace eng {

namespace {
std::mt19937_64& generator() {
    static std::mt19937_64 g(uint64_t(std::chrono::system_clock::now().time_since_epoch().count()));
    return g;
}
}  // namespace

void Random::seed(uint64_t seed) {
    if (seed == 0) seed = uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
    generator().seed(seed);
}

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Drawn by hand from the raw 64 bits so the sequence does not depend on the library's distributions.
    uint64_t span = uint64_t(int64_t(maxExclusive) - int64_t(minInclusive));
    return int(int64_t(minInclusive) + int64_t(generator()() % span));
}

float Random::range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

float Random::value() {
    // 24 random bits over 2^24 - 1 reach both 0 and 1 exactly.
    return float(generator()() >> 40) / float((1u << 24) - 1);
}

uint64_t Random::nextSeed() {
    return generator()();
}

}  // namespace eng

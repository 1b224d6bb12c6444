#pragma once
// The engine's random source, seeded by the app (the same seed, date and input give the same run).

#include <cstdint>

namespace eng {

class Random {
public:
    static void seed(uint64_t seed);
    // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int range(int minInclusive, int maxExclusive);
    // Float in [min, max], both ends included.
    static float range(float minInclusive, float maxInclusive);
    static float value();  // [0, 1]
    // A fresh 64-bit seed drawn from this source, for game-side generators that must stay reproducible.
    static uint64_t nextSeed();
};

}  // namespace eng

#pragma once
// Shuffles a list in place (Fisher-Yates from the end) with the engine's shared random source.

#include <utility>

#include "engine/engine.h"

class KRX_Suffle {
public:
    template <class List>
    static void Shuffle(List& list) {
        int k = int(list.size());
        while (k > 1) {
            int r = eng::Random::range(0, k);
            k = k - 1;
            std::swap(list[r], list[k]);
        }
    }
};

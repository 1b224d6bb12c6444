#pragma once
// The procedural mission generator, made once by the hero controller's start-up.

class KRX_LevelGenerator {
public:
    KRX_LevelGenerator() = default;
};

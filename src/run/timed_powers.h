#pragma once
// The six timed special powers: which id is which, how long each one runs, and the hero's speed under
// the speed-up and slow-down powers.

#include <array>

namespace powers {

enum PowerId {
    Magnet = 900,
    HealthBooster = 901,
    MegaHealthBooster = 902,
    Coins2x = 903,
    Coins3x = 904,
    Bomb = 905,
    Trap = 906,
    Shield = 907,
    SpeedUp = 908,
    SpeedDown = 909,
};

// The timed ones, in the order the per-frame step checks them.
constexpr std::array<int, 6> kTimedPowers = {Magnet, Coins2x, Coins3x, Shield, SpeedUp, SpeedDown};

constexpr float kSpeedUpFactor = 1.25f;
constexpr float kSpeedDownFactor = 0.6f;

// The magnet runs while the elapsed time is below its total; the others until the elapsed time passes it.
bool stillRuns(int id, float elapsedSeconds, float totalSeconds);

// Refused while the hero is protected (revive grace or shield): the harmful group.
bool refusedWhenProtected(int id);

// The hero's speed from before the first speed power, so that overlapping speed powers end where the run
// was before either began, whatever order they end in.
struct SpeedPowerTrack {
    float fSpeedBeforeSpeedPowers = 0;
};

// A speed power starts: the speed it multiplies is the current one; the speed before any speed power is
// remembered only when none was on.
float startSpeedPower(SpeedPowerTrack& track, bool anySpeedPowerOn, float speed, float factor);

// A speed power ends; the other one may still run. Returns the hero's new speed.
float endSpeedPower(const SpeedPowerTrack& track, bool otherStillOn, float otherFactor);

}  // namespace powers

#pragma once
// The six timed special powers: which id is which, their clocks in the constants table, how a contact
// starts one, how each ends when its time is up, and how all end at once. The scene side (the magnet
// effect, the coin look, the HUD canvas) is the caller's: these rules change the run's state only.

#include <array>
#include <vector>

#include "core/shared_records.h"
#include "run/hero_powers_state.h"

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

// The coins' look (KRX_ObjPlacing::Change_CoinTexture) while no coin power runs, and under each.
constexpr int kPlainCoinLook = 1, kDoubleCoinLook = 2, kTripleCoinLook = 3;

constexpr float kSpeedUpFactor = 1.25f;
constexpr float kSpeedDownFactor = 0.6f;

bool isTimed(int id);

// The power's start time and total in the constants table (engine seconds); null for untimed ids.
float* startTimeOf(int id);
float* totalTimeOf(int id);
bool* flagOf(HeroPowersState& p, int id);
bool isOn(const HeroPowersState& p, int id);

// The magnet runs while the elapsed time is below its total; the others until the elapsed time passes it.
bool stillRuns(int id, float elapsedSeconds, float totalSeconds);

// Refused while the hero is protected (revive grace or shield): the harmful group.
bool refusedWhenProtected(int id);

// A contact starts a timed power at now; picking one already on restarts its time. The speed powers
// multiply the mover's speed. Returns the coin power it switched off (903 and 904 exclude each other), or 0.
int startTimedPower(HeroPowersState& p, int id, float now, float& speed);

// Ends every timed power whose time is up, restoring the speed a speed power changed; returns their ids
// in the order checked.
std::vector<int> endExpiredPowers(HeroPowersState& p, float now, float& speed);

// Ends all powers at once. Returns whether the slow-down alone was on (the robber's break-away ends too).
bool endAllPowers(HeroPowersState& p, float& speed);

// The power HUD: at most one entry per id.
void replaceHudEntry(std::vector<KRX_DisplayProperties>& hud, int id, eng::Sprite* icon, float start, float total);
bool removeHudEntry(std::vector<KRX_DisplayProperties>& hud, int id);

}  // namespace powers

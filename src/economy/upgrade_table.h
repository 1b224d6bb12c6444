#pragma once
// The nine boost upgrades of the shop: what each is called, what it costs at each of its five levels, the
// currency it is paid in, and what each level does to the run.

#include <array>
#include <string>

namespace upgrades {

constexpr int kCount = 9;
constexpr int kLevels = 5;

enum class Currency { Coins, Lives, Keys };

struct Upgrade {
    std::string* title;      // translated text of the constants table
    std::string* template_;  // translated description, "99" standing for the level's value
    const char* image;
    const char* priceIcon;
    Currency paidIn;
    std::array<const char*, kLevels> prices;  // levels 1 to 5
    std::array<const char*, kLevels> shownValues;
};

const std::array<Upgrade, kCount>& table();

// Preference keys of the nine stored levels.
const std::array<const char*, kCount>& levelKeys();

// Upgrade rows by what they raise.
enum Index { Bottle = 0, Ball, HealthBooster, MegaHealthBooster, ScoreMultiplier, Coin2x, Coin3x, Magnet, Shield };

// A stored level outside 1..5 has the effect of level 0, except on the score multiplier.
int effectColumn(int level);

}  // namespace upgrades

#pragma once
// The row parsers of the hero and robber sections of the game data file, and the built-in tables: the
// start zones of generated missions, the predefined mission and daily-challenge levels and the number of
// kicks and throws that catch each robber.

#include <array>
#include <string>
#include <vector>

#include "core/character_counts.h"
#include "core/hero_data.h"
#include "core/zone_data.h"
#include "robbers/ai_player_data.h"

namespace KRX_DataTables {

// The hero display order: display position to hero number, the asset number of its model and material.
inline constexpr std::array<int, kHeroCount> kCharacterDisplayOrder = {0, 6, 11, 1, 5, 2, 7, 10, 12, 8, 9, 3, 4};
inline constexpr int kLastRobber = kRobberCount - 1;  // the tenth robber: catching him ends the chase

// line: the row's line in the data file, for the message when the row is malformed.
KRX_HeroData parseHeroRow(const std::string& row, int line);
KRX_AIPlayerData parseRobberRow(const std::string& row, int line);

inline constexpr std::array<int, kRobberCount> kWantedKickCount = {3, 4, 5, 7, 9, 10, 12, 14, 16, 20};
inline constexpr std::array<int, kRobberCount> kWantedThrowCount = {2, 3, 4, 5, 6, 7, 9, 10, 15, 12};

std::vector<std::vector<KRX_ZoneData>> startZones();

// Mode and base level of mission levels 0 to 34 (-1, -1: the tutorial levels) and of daily challenges 0 to 4.
extern const std::array<std::array<int, 2>, 35> kPredefinedMissionLevels;
extern const std::array<std::array<int, 2>, 5> kPredefinedDailyChallengeLevels;

}  // namespace KRX_DataTables

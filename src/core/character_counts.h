#pragma once
// How many heroes the game plays and how many robbers a chase has: the data file holds exactly these rows,
// and every per-hero and per-robber table is sized by them.

namespace KRX_DataTables {

inline constexpr int kHeroCount = 13;
inline constexpr int kRobberCount = 10;

}  // namespace KRX_DataTables

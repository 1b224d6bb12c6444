#pragma once
// The playable characters' tables: their prices and the first owned list, by hero id. The order the
// carousel and the menu show them in is the hero display order of the data tables.

#include <array>

namespace characters {

inline constexpr int kCharacters = 13;
// Coins by hero id; in display order they rise from free to two million.
inline constexpr std::array<int, kCharacters> kBuyCoins = {0,      50000,  100000, 1000000, 2000000, 75000, 20000,
                                                           100000, 250000, 500000, 150000,  30000,   200000};
// The stored owned list of a first start: hero 0 only, by hero id.
inline constexpr const char* kFirstOwnedList = "1~0~0~0~0~0~0~0~0~0~0~0~0";

}  // namespace characters

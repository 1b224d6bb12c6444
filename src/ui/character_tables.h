#pragma once
// The playable characters' tables: the order the carousel and the menu show them in, their prices and the
// first owned list. Display positions count the carousel; hero ids name templates, materials and prices.

#include <array>

namespace characters {

inline constexpr int kCharacters = 13;
// Display position to hero id.
inline constexpr std::array<int, kCharacters> kDisplayOrder = {0, 6, 11, 1, 5, 2, 7, 10, 12, 8, 9, 3, 4};
// Coins by hero id; in display order they rise from free to two million.
inline constexpr std::array<int, kCharacters> kBuyCoins = {0,      50000,  100000, 1000000, 2000000, 75000, 20000,
                                                           100000, 250000, 500000, 150000,  30000,   200000};
// The stored owned list of a first start: hero 0 only, by hero id.
inline constexpr const char* kFirstOwnedList = "1~0~0~0~0~0~0~0~0~0~0~0~0";

}  // namespace characters

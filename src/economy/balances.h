#pragma once
// Coins and keys as every credit and payment moves them: the new balance is stored at once, never falls
// below 0 and never wraps past the largest int.

#include <cstdint>

namespace balances {

int addClamped(int balance, int64_t amount);
void addCoins(int64_t amount);
void addKeys(int64_t amount);
void setCoins(int64_t value);
void setKeys(int64_t value);
// Takes the price when the balance covers it; a negative price takes nothing.
bool payCoins(int price);
bool payKeys(int price);

}  // namespace balances

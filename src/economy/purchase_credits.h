#pragma once
// What each product of the store and the deals credits, and how one amount is credited: through the
// shop's one-second count-up while the shop is on screen, else at once.

#include <vector>

namespace purchase {

enum class Goods { Coins, Keys, Lives, Spins };

struct Credit {
    Goods goods;
    int amount;
};

// The credits of store row i and of deal row i, in the order they are applied.
const std::vector<Credit>& storeCredits(int row);
const std::vector<Credit>& dealCredits(int row);

// The one-time combos: deal rows 4 and 5.
constexpr int kComboOneRow = 4;
constexpr int kComboTwoRow = 5;

// Credits one amount of a purchase: counted up in the shop, added at once elsewhere.
void creditPurchase(Credit credit);
// Credits one amount of a rewarded video: always at once.
void creditReward(Credit credit);

}  // namespace purchase

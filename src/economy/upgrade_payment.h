#pragma once
// Paying for the next level of a boost upgrade in its own currency, and applying a paid level.

#include <string>

#include "economy/upgrade_table.h"

namespace upgrades {

struct Payment {
    bool paid = false;
    Currency currency = Currency::Coins;
    int shortfall = 0;  // price minus the balance after the attempt
};

// The price of the row's next level, or -1 when the row is complete (any level outside 0..4).
int nextPrice(int row);
// Takes the price of the next level when the balance covers it.
Payment payNextLevel(int row);
// Raises the level by one (at most 5), stores it and applies the effects; returns the new level.
int applyPaidLevel(int row);

}  // namespace upgrades

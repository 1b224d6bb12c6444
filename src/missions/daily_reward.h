#pragma once
// The reward of a new daily challenge from two draws 0..99: r picks coins, lucky-wheel spins or lives,
// c the amount.

struct DailyReward {
    int type;  // 0 coins, 1 lives, 2 lucky-wheel spins
    int count;
};

DailyReward dailyReward(int r, int c);

#pragma once
// The reward of a new daily challenge from two draws 0..99: r picks coins, lucky-wheel spins or lives,
// c the amount.

// The kinds of reward, as a daily challenge's nRewardType stores them.
enum RewardType { Reward_Coins = 0, Reward_Lives = 1, Reward_Spins = 2 };

struct DailyReward {
    int type;  // a RewardType
    int count;
};

DailyReward dailyReward(int r, int c);

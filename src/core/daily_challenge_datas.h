#pragma once
// One day of the daily-challenge list and its reward; the list is stored as JSON records.

#include <string>

class KRX_DailyChallengeDatas {
public:
    int nDay = 0;
    std::string sDescription;
    int nRewardCount = 0;
    int nRewardType = 0;
    bool bFinished = false;
    bool bClaimed = false;

    KRX_DailyChallengeDatas() = default;
    KRX_DailyChallengeDatas(int day, std::string description, int rewardType, int rewardCount)
        : nDay(day), sDescription(std::move(description)), nRewardCount(rewardCount), nRewardType(rewardType) {}
};

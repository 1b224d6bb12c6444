#pragma once
// The lives counter: at most a maximum by timed refill (one life per interval), an uncapped add for
// rewards, and the decrease when a run costs a life. Stored through the preference store.

#include <string>

class KRX_LifeCalc {
public:
    KRX_LifeCalc(int TotalLifeCount, float lifeIntervalInMinutes, std::string currentLifeKey,
                 std::string lastlifeAddedTimeKey);

    // At the maximum the refill clock starts now; the count falls by count, never below 0; saved.
    void decreaseLifeCount(int count);
    // Raises the count (and the total) without the cap; saved.
    void forceAddLifeCount(int count);
    int getRemainingLifeCount() const { return nMaxLifeCount - nCurLifeCount; }

    int nMaxLifeCount = 0;
    int nCurLifeCount = 0;
    int nTotLifeCount = 0;
    float fLifeInterval = 0;       // seconds
    float fLastLifeAddedTime = 0;  // seconds since 2016-10-03 00:00 UTC
    std::string sCurrentLifeKey, sLastLifeAddedTimeKey, sTotalLifeKey;

    // Float seconds since the lives clock's reference date.
    static float secondsSinceReference();

private:
    void save();
};

#pragma once
// The lives counter: a timed refill of one life per interval up to a maximum, measured against the
// device's UTC clock so lives also come back while the game is closed; an uncapped add for rewards and
// purchases; the decrease when a run or a shop row costs lives. Stored through the preference store.

#include <cstdint>
#include <string>

class KRX_LifeCalc {
public:
    KRX_LifeCalc(int TotalLifeCount, float lifeIntervalInMinutes, std::string currentLifeKey,
                 std::string lastlifeAddedTimeKey);

    int getCurrentLifeCount() const { return nCurLifeCount; }
    int getTotalGivenLifeCount() const { return nTotGivenLifeCount; }
    float getEachLife_RespawnInterval() const { return fLife_ReSpawn_Interval; }
    // The stored values, with the maximum and now as their defaults.
    int getTotalLifeCount();
    int64_t getLastlifeAddedTime();
    // Maximum minus the current count (negative above the maximum).
    int getRemainingLifeCount() const { return nTotGivenLifeCount - nCurLifeCount; }

    // Raises the count up to the maximum; a count already above it stays as it is. Saved.
    void addLifeCount(int count);
    // Raises the count with no cap (rewards and purchases); the refill clock is untouched. Saved.
    void forceAddLifeCount(int count);
    // At exactly the maximum the refill clock starts now; the count falls by count, never below 0. Saved.
    void decreaseLifeCount(int count);
    // Restarts the refill clock now; writes only the stamp, without flushing the store.
    void setLastLifeAddedTime();
    // The refill step, once every frame: one life per whole interval since the stamp, up to the maximum.
    void lifeAddingProcessCalc();
    // Seconds until the next life; meaningful only below the maximum.
    int64_t getRemainingTimeFrLifeAdding() const;
    // The timer as the out-of-lives popup shows it: minutes, " : ", two-digit seconds ("2 : 05").
    static std::string remainingTimeText(int64_t seconds);
    void saveDatas();

    // Whole seconds since the reference date, cut toward zero.
    static int64_t getSeconds_sinceReferenceTime();

    int nTotGivenLifeCount = 0;        // the refill's maximum; not stored
    int nCurLifeCount = 0;             // may exceed the maximum
    int nTotLifeCount = 0;             // the count reached by the last uncapped add
    float fLife_ReSpawn_Interval = 0;  // seconds per life
    // Whole seconds since the reference date at which the running refill interval began. Kept exact
    // (a float of this size would move in steps of 32 s and shorten every interval).
    int64_t fLastLifeAddedTime = 0;
    static constexpr int64_t referenceDateTime = 1475452800;  // 2016-10-03 00:00 UTC in Unix seconds
    std::string CURRENTLIFECOUNT, LASTLIFEADDEDTIME, TOTALLIFECOUNT;
};

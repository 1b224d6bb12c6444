#include "economy/life_calc.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <fmt/format.h>

#include "core/preference.h"
#include "engine/engine.h"

namespace {

// Counts are ints in the store; every change is worked out wide and brought back into 0..INT_MAX.
int clampCount(int64_t count) {
    return int(std::clamp<int64_t>(count, 0, INT_MAX));
}

// The stamp is stored as an int: enough seconds for the next sixty years; a clock set further on
// stores the last of them, which only brings the next life sooner.
int storedStamp(int64_t stamp) {
    return int(std::clamp<int64_t>(stamp, INT_MIN, INT_MAX));
}

}  // namespace

int64_t KRX_LifeCalc::getSeconds_sinceReferenceTime() {
    double seconds = std::trunc(eng::Platform::utcNow() - double(referenceDateTime));
    // A clock beyond what 64 bits hold (or not a number) reads as the nearest end.
    constexpr double kLimit = 9.0e18;
    if (!(seconds > -kLimit)) return -int64_t(kLimit);
    if (seconds > kLimit) return int64_t(kLimit);
    return int64_t(seconds);
}

KRX_LifeCalc::KRX_LifeCalc(int TotalLifeCount, float lifeIntervalInMinutes, std::string currentLifeKey,
                           std::string lastlifeAddedTimeKey)
    : CURRENTLIFECOUNT(std::move(currentLifeKey)), LASTLIFEADDEDTIME(std::move(lastlifeAddedTimeKey)) {
    TOTALLIFECOUNT = CURRENTLIFECOUNT + "Tot";
    nTotGivenLifeCount = TotalLifeCount;
    nCurLifeCount = TotalLifeCount;
    nCurLifeCount = KRX_Preference::getInstance()->_Get(CURRENTLIFECOUNT, nCurLifeCount);
    fLife_ReSpawn_Interval = lifeIntervalInMinutes * 60;
    fLastLifeAddedTime = getLastlifeAddedTime();
    nTotLifeCount = getTotalLifeCount();
    // Nothing is written: a new player starts full with an unsaved stamp of now.
}

int KRX_LifeCalc::getTotalLifeCount() {
    return KRX_Preference::getInstance()->_Get(TOTALLIFECOUNT, nTotGivenLifeCount);
}

int64_t KRX_LifeCalc::getLastlifeAddedTime() {
    KRX_Preference& prefs = *KRX_Preference::getInstance();
    if (!prefs._isKey_AlreadyPresent(LASTLIFEADDEDTIME)) return getSeconds_sinceReferenceTime();
    return prefs._Get(LASTLIFEADDEDTIME, storedStamp(getSeconds_sinceReferenceTime()));
}

void KRX_LifeCalc::addLifeCount(int count) {
    if (nCurLifeCount >= nTotGivenLifeCount && count >= 0) return;
    nCurLifeCount = clampCount(std::min<int64_t>(nTotGivenLifeCount, int64_t(nCurLifeCount) + count));
    saveDatas();
}

void KRX_LifeCalc::forceAddLifeCount(int count) {
    nCurLifeCount = clampCount(int64_t(nCurLifeCount) + count);
    nTotLifeCount = nCurLifeCount;
    saveDatas();
}

void KRX_LifeCalc::decreaseLifeCount(int count) {
    if (nCurLifeCount == nTotGivenLifeCount) fLastLifeAddedTime = getSeconds_sinceReferenceTime();
    nCurLifeCount = clampCount(int64_t(nCurLifeCount) - count);
    saveDatas();
}

void KRX_LifeCalc::setLastLifeAddedTime() {
    fLastLifeAddedTime = getSeconds_sinceReferenceTime();
    KRX_Preference::getInstance()->_Set(LASTLIFEADDEDTIME, storedStamp(fLastLifeAddedTime));
}

void KRX_LifeCalc::lifeAddingProcessCalc() {
    if (nCurLifeCount >= nTotGivenLifeCount) return;
    int64_t now = getSeconds_sinceReferenceTime();
    if (fLastLifeAddedTime > now) return;  // the clock went back: wait until it passes the stamp again
    int64_t interval = int64_t(fLife_ReSpawn_Interval);
    int64_t elapsed = now - fLastLifeAddedTime;
    // An interval under a second refills at once (and divides by nothing).
    int64_t lives = interval >= 1 ? elapsed / interval : nTotGivenLifeCount;
    int64_t remainder = interval >= 1 ? elapsed % interval : 0;
    if (lives < 1) return;
    // The part of an interval already run is kept, so refills stay on one grid however seldom this runs.
    fLastLifeAddedTime = now - remainder;
    nCurLifeCount = clampCount(std::min<int64_t>(int64_t(nCurLifeCount) + lives, nTotGivenLifeCount));
    saveDatas();
}

int64_t KRX_LifeCalc::getRemainingTimeFrLifeAdding() const {
    return int64_t(fLife_ReSpawn_Interval) + fLastLifeAddedTime - getSeconds_sinceReferenceTime();
}

std::string KRX_LifeCalc::remainingTimeText(int64_t seconds) {
    // Whole seconds divided as reals; the remainder keeps the sign of the seconds; floored last.
    double s = double(seconds);
    auto minutes = int64_t(std::floor(s / 60));
    auto secs = int64_t(std::floor(std::fmod(s, 60)));
    return fmt::format("{} : {}{:02}", minutes, secs < 0 ? "-" : "", secs < 0 ? -secs : secs);
}

void KRX_LifeCalc::saveDatas() {
    KRX_Preference& prefs = *KRX_Preference::getInstance();
    prefs._Set(CURRENTLIFECOUNT, nCurLifeCount);
    prefs._Set(LASTLIFEADDEDTIME, storedStamp(fLastLifeAddedTime));
    prefs._Set(TOTALLIFECOUNT, nTotLifeCount);
    prefs._SaveAll();
}

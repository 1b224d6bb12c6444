#include "economy/life_calc.h"

#include "core/preference.h"
#include "engine/engine.h"

namespace {

constexpr double kReferenceDate = 1475452800.0;  // 2016-10-03 00:00 UTC in Unix seconds

}  // namespace

float KRX_LifeCalc::secondsSinceReference() {
    return float(eng::Platform::utcNow() - kReferenceDate);
}

KRX_LifeCalc::KRX_LifeCalc(int TotalLifeCount, float lifeIntervalInMinutes, std::string currentLifeKey,
                           std::string lastlifeAddedTimeKey)
    : nMaxLifeCount(TotalLifeCount),
      nCurLifeCount(TotalLifeCount),
      fLifeInterval(lifeIntervalInMinutes * 60),
      sCurrentLifeKey(std::move(currentLifeKey)),
      sLastLifeAddedTimeKey(std::move(lastlifeAddedTimeKey)) {
    sTotalLifeKey = sCurrentLifeKey + "Tot";
    KRX_Preference& prefs = *KRX_Preference::getInstance();
    nCurLifeCount = prefs._Get(sCurrentLifeKey, nMaxLifeCount);
    fLastLifeAddedTime = prefs._Get(sLastLifeAddedTimeKey, 0.0f);
    nTotLifeCount = prefs._Get(sTotalLifeKey, nMaxLifeCount);
}

void KRX_LifeCalc::decreaseLifeCount(int count) {
    if (nCurLifeCount == nMaxLifeCount) fLastLifeAddedTime = secondsSinceReference();
    nCurLifeCount -= count;
    if (nCurLifeCount < 0) nCurLifeCount = 0;
    save();
}

void KRX_LifeCalc::forceAddLifeCount(int count) {
    nCurLifeCount += count;
    nTotLifeCount += count;
    save();
}

void KRX_LifeCalc::save() {
    KRX_Preference& prefs = *KRX_Preference::getInstance();
    prefs._Set(sCurrentLifeKey, nCurLifeCount);
    prefs._Set(sLastLifeAddedTimeKey, fLastLifeAddedTime);
    prefs._Set(sTotalLifeKey, nTotLifeCount);
}

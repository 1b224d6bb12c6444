#include "missions/map_api.h"

#include "core/preference.h"

namespace {

constexpr int kFirstLevel = 1;

}  // namespace

int MapAPI::getUnlockedLevel() {
    return KRX_Preference::getInstance()->_Get(kUNLOCKLEVELPOINT, kFirstLevel);
}

int MapAPI::getCurrentClickedBtnPosIdx() {
    nCurrentClickedBtnPosIdx = KRX_Preference::getInstance()->_Get(kCurrentCameraPosIndex, 0);
    return nCurrentClickedBtnPosIdx;
}

void MapAPI::setClickedPoint(int n) {
    nCurrentClickedBtnPosIdx = n;
    KRX_Preference::getInstance()->_Set(kCurrentCameraPosIndex, n);
}

void MapAPI::levUnlockPoints(int n) {
    if (n >= getUnlockedLevel()) KRX_Preference::getInstance()->_Set(kUNLOCKLEVELPOINT, n + 1);
    setClickedPoint(n + 1);
}

// The map keeps no stars: a cleared level only moves the unlock progress on.
void MapAPI::insertLevelStarData(int n, int) {
    levUnlockPoints(n);
}

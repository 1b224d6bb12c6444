// The lane rule that keeps a pick-up off a coin or mission item at the same spot, and the dropping of
// mission items and powers whose street has fallen behind.

#include <cmath>

#include "streets/path_info.h"

namespace {

constexpr float kSameSpot = 1.0f;

// An offset of zero is on neither side, so callers test the middle lane separately.
bool sameSide(float a, float b) {
    return (a < 0 && b < 0) || (a > 0 && b > 0);
}

// Returns the first match in list order, not the closest. The pointer refers into the list and is
// only good until the list changes.
const KRX_ObjInfo* firstNear(const std::vector<KRX_ObjInfo>& list, int street, float d) {
    for (const auto& r : list)
        if (r.nPathId == street && std::abs(r.fDistFrmStrtPnt - d) < kSameSpot) return &r;
    return nullptr;
}

bool contains(const std::vector<int>& v, int x) {
    for (int e : v)
        if (e == x) return true;
    return false;
}

void dropBehind(std::vector<KRX_ObjInfo>& list, const std::vector<int>& exits, int current) {
    // Runs backwards so that an erase doesn't shift the entries still to be visited.
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i)
        if (!contains(exits, list[i].nPathId) && list[i].nPathId != current) list.erase(list.begin() + i);
}

}  // namespace

// A pick-up in the middle gives way to the left lane when the other item is in the middle too; one
// on the same side is mirrored, so 0.4 beside a coin at 0.4 becomes -0.4.
float KRX_PathInfo::offset_Adjustment_fr_Splpowers(float oldOffset, int curPid, float distFrmStrt) {
    const float left = -fTotalOffsetDeviation;
    float v = oldOffset;
    if (const auto* coin = firstNear(pObj->pCoinDatas, curPid, distFrmStrt)) {
        if (oldOffset == 0 && coin->fOffset == 0)
            v = left;
        else if (sameSide(oldOffset, coin->fOffset))
            v = -oldOffset;
    }
    if (const auto* item = firstNear(pObj->missionObj_PlacedDetails, curPid, distFrmStrt)) {
        if (oldOffset == 0 && item->fOffset == 0) return left;
        if (sameSide(oldOffset, item->fOffset)) return -oldOffset;
    }
    return v;
}

// No clock is read: a record stays while its street is the current one or in nAdjPIDs.
void KRX_PathInfo::removingTimeExceeded_missionItemDatas() {
    dropBehind(pObj->missionObj_PlacedDetails, nAdjPIDs, currentPathIndex);
}

void KRX_PathInfo::removingTimeExceeded_SplPowersDatas() {
    dropBehind(pObj->splPowersObj_PlacedDetails, nAdjPIDs, currentPathIndex);
}

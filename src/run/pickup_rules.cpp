#include "run/pickup_rules.h"

#include <algorithm>

#include "run/mission_score.h"

namespace pickup {

namespace {
constexpr int kCoinsPerClip = 3;
constexpr int kCoinClipWrap = 5;  // one less than the six coin clips
constexpr int kCoinsItem = 0;     // CollectionItemTypes::Coins

bool sameGroundSpot(const KRX_ObjInfo& r, eng::Vec3 p) {
    return r.ObjPos.x == p.x && r.ObjPos.z == p.z;
}
}  // namespace

int coinCount(bool coin2x, bool coin3x) {
    if (coin3x) return 3;
    if (coin2x) return 2;
    return 1;
}

int nextCoinSoundIndex(int current, int coinsCollected) {
    if (coinsCollected % kCoinsPerClip != 0) return current;
    const int next = current + 1;
    return next == kCoinClipWrap ? 0 : next;
}

bool sameObjectAgain(eng::Vec3& lastPosition, eng::Vec3 position) {
    if (lastPosition == position) return true;
    lastPosition = position;
    return false;
}

int letterSlotFor(const std::vector<KRX_CharArray>& slots, char16_t letter) {
    for (int i = static_cast<int>(slots.size()) - 1; i >= 0; --i) {
        if (slots[i].character == letter && !slots[i].isEnable) return i;
    }
    return -1;
}

bool magnetReaches(float coinDist, float streetLength, bool reverse, float heroDist, float radius) {
    const float along = reverse ? streetLength - coinDist : coinDist;
    const float ahead = along - heroDist;
    return ahead > 0 && ahead < radius;
}

bool removeRecordAt(std::vector<KRX_ObjInfo>& records, eng::Vec3 position, bool fromLast) {
    const auto matches = [position](const KRX_ObjInfo& r) { return sameGroundSpot(r, position); };
    if (fromLast) {
        auto it = std::find_if(records.rbegin(), records.rend(), matches);
        if (it == records.rend()) return false;
        records.erase(std::next(it).base());
    } else {
        auto it = std::find_if(records.begin(), records.end(), matches);
        if (it == records.end()) return false;
        records.erase(it);
    }
    return true;
}

int coinsEarned(const RunCoins& r) {
    if (!r.missionMode) return r.streetCoins;
    const bool coinCollection = r.missionType == mission::Collection && r.collectionItemType == kCoinsItem;
    if (r.missionType != mission::Collection && r.levelHasStars) return 0;
    if (coinCollection && !r.levelHasStars) return r.streetCoins + r.collectedItems;
    return r.streetCoins;
}

}  // namespace pickup

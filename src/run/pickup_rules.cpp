/*
 * Settles what a pickup counts for, mostly from plain values, and leaves sounds, flights and
 * counters to the caller. Only two rules change anything, both through a reference passed in: the
 * last handled position and the list of placed records.
 */
#include "run/pickup_rules.h"

#include <algorithm>

#include "content/content_kinds.h"
#include "core/game_mode.h"
#include "core/hero.h"
#include "missions/missions.h"
#include "run/mission_score.h"

namespace pickup {

namespace {
constexpr int kCoinsPerClip = 3;
constexpr int kCoinClipWrap = 5;  // one less than the six coin clips
}  // namespace

// Equality is exact, so a position recomputed with rounding will not match; height is ignored.
bool sameGroundSpot(eng::Vec3 a, eng::Vec3 b) {
    return a.x == b.x && a.z == b.z;
}

bool isCoinCollection(int missionType, int collectionItemType) {
    return missionType == MT_Collection && collectionItemType == Coins;
}

bool coinsAreMissionItems(const KRX_Hero& h) {
    return h.nGameMode == GMT_Missions && h.pMissionData &&
           isCoinCollection(h.pMissionData->nMissionType, h.pMissionData->nCollectionInnerItemType);
}

int coinCount(bool coin2x, bool coin3x) {
    // Triple wins when both flags are set.
    if (coin3x) return 3;
    if (coin2x) return 2;
    return 1;
}

int nextCoinSoundIndex(int current, int coinsCollected) {
    if (coinsCollected % kCoinsPerClip != 0) return current;
    const int next = current + 1;
    // Index 4 at a count of 15 would become 5 and returns to 0.
    return next == kCoinClipWrap ? 0 : next;
}

// Only one position is remembered, so touching A, B, then A again counts A twice.
bool sameObjectAgain(eng::Vec3& lastPosition, eng::Vec3 position) {
    if (lastPosition == position) return true;
    lastPosition = position;
    return false;
}

int letterSlotFor(const std::vector<KRX_CharArray>& slots, char16_t letter) {
    // For the word ANNA, the first A gives slot 3 and, once the caller has lit it, the next gives
    // slot 0.
    for (int i = static_cast<int>(slots.size()) - 1; i >= 0; --i) {
        if (slots[i].character == letter && !slots[i].isEnable) return i;
    }
    return -1;
}

bool magnetReaches(float coinDist, float streetLength, bool reverse, float heroDist, float radius) {
    // In reverse on a street of 100, a coin at 30 lies at 70; a hero at 60 is 10 short of it.
    const float along = reverse ? streetLength - coinDist : coinDist;
    const float ahead = along - heroDist;
    return ahead > 0 && ahead < radius;
}

bool removeRecordAt(std::vector<KRX_ObjInfo>& records, eng::Vec3 position, bool fromLast) {
    const auto matches = [position](const KRX_ObjInfo& r) { return sameGroundSpot(r.ObjPos, position); };
    if (fromLast) {
        auto it = std::find_if(records.rbegin(), records.rend(), matches);
        if (it == records.rend()) return false;
        // A reverse iterator's base is one element further on, so stepping first makes erase hit
        // the match itself.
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
    const bool coinCollection = isCoinCollection(r.missionType, r.collectionItemType);
    // This comes before the sum below: 12 street coins and 30 collected bank 42 only in a coin
    // collection without stars.
    if (r.missionType != MT_Collection && r.levelHasStars) return 0;
    if (coinCollection && !r.levelHasStars) return r.streetCoins + r.collectedItems;
    return r.streetCoins;
}

}  // namespace pickup

#pragma once
// Counting rules of the pickups: a coin's worth under the coin powers, the coin sound in turn, the same
// object touched by both body boxes, the letter slot a letter lights, the magnet's reach, the placed
// record a pickup removes, and the coins a finished run banks.

#include <vector>

#include "content/obj_info.h"
#include "core/shared_records.h"
#include "engine/engine.h"

class KRX_Hero;

namespace pickup {

// 1, 2 with double coins, 3 with triple coins.
int coinCount(bool coin2x, bool coin3x);

// The coin clip after one more coin: the index moves on every third coin and wraps before the last clip.
int nextCoinSoundIndex(int current, int coinsCollected);

// True when this object was the last one handled (exactly the same position); otherwise remembers it.
bool sameObjectAgain(eng::Vec3& lastPosition, eng::Vec3 position);

// The slot a collected letter lights: from the last slot to the first, the first unlit one with that
// letter; -1 when the word has none left.
int letterSlotFor(const std::vector<KRX_CharArray>& slots, char16_t letter);

// Whether the magnet pulls a coin placed at coinDist (from the street's first waypoint) on the hero's
// street: ahead of him and closer than the radius, counted in his direction.
bool magnetReaches(float coinDist, float streetLength, bool reverse, float heroDist, float radius);

// Whether two positions stand on the same spot of the ground: x and z exactly equal.
bool sameGroundSpot(eng::Vec3 a, eng::Vec3 b);

// A collection mission whose items are coins (CollectionItemTypes::Coins).
bool isCoinCollection(int missionType, int collectionItemType);
// The hero's coins count as the items of a coin-collection mission rather than as street coins.
bool coinsAreMissionItems(const KRX_Hero& h);

// Removes the placed record whose x and z equal the object's, searching from the last record (coins,
// powers) or from the first (collection items). False when none matches.
bool removeRecordAt(std::vector<KRX_ObjInfo>& records, eng::Vec3 position, bool fromLast);

struct RunCoins {
    bool missionMode = false;
    int missionType = 0;
    int collectionItemType = 0;
    bool levelHasStars = false;  // nLevelStarCount != -1
    int streetCoins = 0;         // nNoOfCollectedCoins
    int collectedItems = 0;      // nCollectedItemCount
};

// The coins a finished run adds to the balance.
int coinsEarned(const RunCoins& r);

}  // namespace pickup

/*
 * Prices what lies on the streets for the current mission and picks the turn that leads where the
 * mission needs the hero. wantOf gives one object a weight from its type and id; leapIsTheTask and
 * exitWorth are built on that weight. Separately, targetStreets names the streets to reach and
 * sideTowards searches the street network for the first turn towards them. State is read afresh
 * from the hero, KRX_GameView and KRX_AIPlayer on each call and none is kept here, so the
 * functions can be called in any order.
 */
#include "drive/mission_sense.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>
#include <vector>

#include "content/collision_based_anim_type.h"
#include "content/obj_placing.h"
#include "content/objects.h"
#include "core/game_mode.h"
#include "missions/missions.h"
#include "robbers/ai_player.h"
#include "streets/path_info.h"
#include "streets/street_network_state.h"
#include "ui/game_view.h"

namespace drive {

namespace {

// The weights share one scale because exitWorth adds them up: two shots right at a junction (2 +
// 2) outweigh one mission item (3).
constexpr float kMissionItem = 3;  // an item the mission counts
constexpr float kShot = 2;         // a ball or bottle that can hit the robber
constexpr float kEnergy = 1.5f;    // an energy drink while the hero tires
constexpr float kPower = 0.5f;     // a power that helps
constexpr float kTiredBelow = 0.7f;
constexpr float kNearAfterJunction = 20;  // world units after a junction at which an item counts half
constexpr int kMagnet = 900, kHealth = 901, kMegaHealth = 902, kCoins2x = 903, kCoins3x = 904, kShield = 907;

bool inMission(const KRX_Hero& hero) {
    return hero.nGameMode == GMT_Missions && hero.pMissionData;
}

// The -1 lets callers compare the type without testing pMissionData themselves.
int missionType(const KRX_Hero& hero) {
    return inMission(hero) ? hero.pMissionData->nMissionType : -1;
}

// The type test comes first because it also proves pMissionData is set before the inner type is
// read.
bool challengeOf(const KRX_Hero& hero, int inner) {
    return missionType(hero) == MT_Challenges && hero.pMissionData->nChallengesInnerItemType == inner;
}

// Tutorial levels: 1 learns the bottle, 2 the ball.
bool tutorial(const KRX_Hero& hero, int level) {
    // A daily challenge is kept out even when its nMissionID equals a tutorial's level.
    return inMission(hero) && !KRX_GameView::bDailyChallenge && hero.nMissionID == level;
}

// The index is a mission item's id, so it is range-checked before it reaches Alphabetics. A letter
// that fills two slots stays wanted until both are enabled.
bool letterWanted(const KRX_Hero& hero, int index) {
    if (index < 0 || index >= KRX_ObjPlacing::kLetters) return false;
    const char16_t letter = char16_t(KRX_ObjPlacing::Alphabetics[index]);
    for (const KRX_CharArray& slot : hero.pCharArray)
        if (slot.character == letter && !slot.isEnable) return true;
    return false;
}

// Needs pMissionData to be set; missionItemWant checks that before calling.
bool collectibleWanted(const KRX_Hero& hero, int kind) {
    const KRX_Missions& m = *hero.pMissionData;
    if (m.nMissionType == MT_Collection) return kind == m.nCollectionInnerItemType;
    if (m.nMissionType != MT_MultipleCollection) return false;
    for (size_t i = 0; i < m.nMultipleCollectionDatas.size() && int(i) < m.nNumOfMultipleCollection; ++i) {
        const auto& row = m.nMultipleCollectionDatas[i];
        // A row with no counter yet counts as nothing collected. With a target of 5, the kind is
        // wanted at 4 and dropped at 5.
        const int have = i < hero.nCollectedMultipleItemCount.size() ? hero.nCollectedMultipleItemCount[i] : 0;
        if (row[MCD_ObjType] == kind && have < row[MCD_Target]) return true;
    }
    return false;
}

// The id means something different per mission type: a letter's index, -1 for the bring-back item,
// or a collectible's kind.
float missionItemWant(const KRX_Hero& hero, int id) {
    if (!inMission(hero)) return 0;
    switch (hero.pMissionData->nMissionType) {
        case MT_WordFinding:
            return letterWanted(hero, id) ? kMissionItem : 0;
        case MT_BringBackHere:
            return id == -1 && !hero.bHasPicked_BBitem ? kMissionItem : 0;
        default:
            // Tutorial 4 and coin collections lay their coins as mission items too.
            return collectibleWanted(hero, id) || tutorial(hero, 4) ? kMissionItem : 0;
    }
}

// Both pointers are tested here because worthAShot and targetStreets dereference them on the
// strength of this answer.
bool robberRuns(const KRX_Hero& hero) {
    return hero.isAIplayerAvailable && KRX_AIPlayer::AI_PlayerObj && KRX_AIPlayer::AI_Player;
}

// Where the bring-back item lies: the street of its spot's record.
int itemStreet(KRX_Hero& hero) {
    eng::Object* item = hero.BB_CollectionItem.get();
    if (!item || !hero.PlayerObj->pObj) return -1;
    const eng::Vec3 at = item->transform().position();
    int best = -1;
    float bestGap = std::numeric_limits<float>::max();
    for (const KRX_ObjInfo& r : hero.PlayerObj->pObj->missionObj_PlacedDetails) {
        // Measured on the ground plane only, so a difference in height between the item and its
        // record does not matter.
        const float gap = std::hypot(r.ObjPos.x - at.x, r.ObjPos.z - at.z);
        if (r.objID == -1 && gap < bestGap) {
            bestGap = gap;
            best = r.nPathId;
        }
    }
    return best;
}

}  // namespace

float wantOf(const KRX_Hero& hero, int type, int id) {
    switch (type) {
        case -1:
            return missionItemWant(hero, id);
        case Collision_Type_Kick:
            // Outside a mission a running robber is reason enough; inside one he counts only when
            // the mission is to catch him.
            if (challengeOf(hero, CT_Kick) || tutorial(hero, 2) || (robberRuns(hero) && !inMission(hero))) return kShot;
            return robberRuns(hero) && missionType(hero) == MT_Catching ? kShot : 0;
        case Collision_Type_Throw:
            // With a throwable already in hand another is worth nothing, even in a throwing
            // challenge.
            if (KRX_Hero::bThrwObjPicked) return 0;
            if (challengeOf(hero, CT_Throw) || tutorial(hero, 1) || (robberRuns(hero) && !inMission(hero)))
                return kShot;
            return robberRuns(hero) && missionType(hero) == MT_Catching ? kShot : 0;
        case Collision_Type_Jump:
            return challengeOf(hero, CT_Jump) || challengeOf(hero, CT_Jump_Slide) ? kMissionItem : 0;
        case Collision_Type_Slide:
            return challengeOf(hero, CT_Slide) || challengeOf(hero, CT_Jump_Slide) ? kMissionItem : 0;
        case Collision_Type_EnergyItems:
            return KRX_GameView::nHealth_hero < kTiredBelow ? kEnergy : 0;
        case Collision_Type_SpcialObj:
            if (id == kHealth || id == kMegaHealth) return KRX_GameView::nHealth_hero < kTiredBelow ? kEnergy : 0;
            return id == kMagnet || id == kCoins2x || id == kCoins3x || id == kShield ? kPower : 0;
        default:
            return 0;
    }
}

bool leapIsTheTask(const KRX_Hero& hero, int type) {
    // The id passed is 0 because wantOf ignores it for jumps and slides.
    return (type == Collision_Type_Jump || type == Collision_Type_Slide) && wantOf(hero, type, 0) > 0;
}

bool worthAShot(const KRX_Hero& hero, float within) {
    // Must stay first: the lines below dereference the robber and the hero's player.
    if (!robberRuns(hero) || !hero.player) return false;
    const KRX_PathInfo& robber = *KRX_AIPlayer::AI_PlayerObj;
    const KRX_PathInfo& mover = *hero.PlayerObj;
    const float gap =
        glm::distance(KRX_AIPlayer::AI_Player->transform().position(), hero.player->transform().position());
    if (gap >= within) return false;
    if (robber.currentPathIndex == mover.currentPathIndex) return robber.fDistFrmStrtPnt > mover.fDistFrmStrtPnt;
    // Just round the corner ahead: the aim follows him onto the street straight on.
    return robber.currentPathIndex ==
           hero.PlayerObj->getAdjPathID(mover.currentPathIndex, mover.bTraverseReverse, Side_Straight);
}

float exitWorth(KRX_Hero& hero, int street, bool reverse, const std::function<bool(const KRX_ObjInfo&)>& counted) {
    KRX_PathInfo& mover = *hero.PlayerObj;
    const float length = mover.pathLength[street];
    float worth = 0;
    for (const KRX_ObjInfo& o : mover.objDetInGivenPath(street)) {
        const float want = wantOf(hero, o.objType, o.objID);
        // Objects the hero has already passed no longer count.
        if (want <= 0 || o.bplyrCrsd || (counted && !counted(o))) continue;
        // Records measure from the street's start, so a reverse entry flips them: on a street 100
        // long, an item at 80 lies 20 after the junction.
        const float along = reverse ? length - o.fDistFrmStrtPnt : o.fDistFrmStrtPnt;
        // A mission item (3) counts 3 at the junction, 1.5 at 20 units and 0.75 at 60. The clamp
        // at 0 keeps an item from counting above its full want.
        worth += want * kNearAfterJunction / (kNearAfterJunction + std::max(along, 0.0f));
    }
    return worth;
}

std::set<int> targetStreets(KRX_Hero& hero) {
    KRX_PathInfo& mover = *hero.PlayerObj;
    if (missionType(hero) == MT_BringBackHere && hero.BB_CollectionItem) {
        if (!hero.bHasPicked_BBitem) {
            const int street = itemStreet(hero);
            // When no record matches the item, the set stays empty and the robber's street is not
            // tried instead.
            if (street >= 0) return {street};
            return {};
        }
        // Back to the person waiting at the start point.
        return {mover.nGameStrtPath};
    }
    if (robberRuns(hero)) return {KRX_AIPlayer::AI_PlayerObj->currentPathIndex};
    return {};
}

int sideTowards(KRX_Hero& hero, const std::set<int>& targets) {
    KRX_PathInfo& mover = *hero.PlayerObj;
    const int streets = mover.pathCount();
    if (targets.empty() || streets <= 0) return -1;
    // Shortest way over the street network: a node is a street and its direction of travel, an edge the
    // street taken at its end, weighted by that street's length.
    auto node = [](int street, bool reverse) { return street * 2 + (reverse ? 1 : 0); };
    std::vector<float> cost(size_t(streets) * 2, std::numeric_limits<float>::max());
    std::vector<int> firstSide(size_t(streets) * 2, -1);
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    const int start = node(mover.currentPathIndex, mover.bTraverseReverse);
    cost[start] = 0;
    open.push({0, start});
    while (!open.empty()) {
        auto [c, n] = open.top();
        open.pop();
        // A node is pushed again whenever a cheaper way to it turns up, so older, dearer entries
        // are skipped here.
        if (c > cost[n]) continue;
        const int street = n / 2;
        const bool reverse = n % 2 == 1;
        // The queue yields the cheapest node first, so the first target popped is the nearest. The
        // start node is excluded, since its firstSide is still -1; the hero's own street counts
        // only when reached again in the other direction.
        if (n != start && targets.count(street)) return firstSide[n];
        for (int side = Side_Straight; side <= Side_Right; ++side) {
            const auto found = mover.findPathBasedInput(street, reverse, side);
            const int next = found[0];
            if (next < 0 || next >= streets) continue;
            const int to = node(next, found[1] != 0);
            // The target's own length is included: a target 90 long straight on costs 90, while
            // one 40 long behind a 30 street on the left costs 70, so left wins.
            const float step = c + mover.pathLength[next];
            if (step >= cost[to]) continue;
            cost[to] = step;
            // Only the first turn is chosen from the side tried; later nodes inherit it, so the
            // answer is the turn to make at the coming junction.
            firstSide[to] = n == start ? side : firstSide[n];
            open.push({step, to});
        }
    }
    return -1;
}

}  // namespace drive

// Mission collectibles of collection and multiple-collection missions: on jump and slide obstacles,
// between them in a lane cycle, and at most one small group a street.

#include "content/collision_based_anim_type.h"
#include "content/content_kinds.h"
#include "content/content_run.h"
#include "content/item_streets.h"
#include "content/look_ahead.h"
#include "core/constants.h"

namespace {

constexpr float kStreetStart = 4.0f, kStreetEndMargin = 3.0f;
constexpr float kStreetPause = 30.0f;  // engine seconds before a street takes collectibles again
constexpr int kMaxPasses = 200;
constexpr float kOpenHeight = 0.3f, kOverJump = 0.75f, kUnderSlide = 0.0f;
constexpr float kItemStep = 0.125f;
constexpr float kGroupRoomNeeded = 6.0f;
constexpr float kGroupSpacing = 1.5f, kGroupCursorStep = 2.25f;
constexpr float kOnObstacleExtra = 0.25f;
// Draws of 0..99: up to these, a street's one group is laid, or an item on the obstacle ahead.
constexpr int kGroupDrawAtMost = 9, kOnObstacleDrawAtMost = 19;
constexpr int kSmallestGroup = 2, kLargestGroup = 3;
// The placed record of a collectible: its length, width and lower height, and how long it lasts (engine
// seconds).
constexpr float kItemSize = 0.25f, kItemLifeSeconds = 2.0f;

struct Kind {
    int kind = Diamonds;
    int chance = 0;
    float spacing = 0;
};

// In a multiple-collection mission a draw picks the kind; a draw above every row keeps the last kind.
void drawKind(Kind& k) {
    const int mType = KRX_ContentRun::missionType();
    const auto& m = KRX_ContentRun::mission();
    if (mType == MT_Collection) {
        k = {m.nCollectionInnerItemType, KRX_Constants::nCollItemPlacingProb,
             KRX_Constants::fMinDistBtwCollectionItems};
        return;
    }
    if (mType == MT_MultipleCollection) krxDrawCollectionKind(m, k.kind, k.chance, k.spacing);
}

// Two or three items in one drawn lane, kGroupSpacing apart, up to the end; returns the cursor after them.
template <class Lay>
float layGroup(KRX_PathInfo& path, int street, float b, float end, float spacing, const float (&lanes)[3], Lay& lay) {
    const float chosen = lanes[eng::Random::range(0, 3)];
    float d = b + kGroupSpacing * spacing;
    b = d + kItemStep;
    const float lane = path.offset_Adjustment_fr_Splpowers(chosen, street, d);
    const int count = eng::Random::range(kSmallestGroup, kLargestGroup + 1);
    for (int laid = 0; laid < count; ++laid) {
        if (d < end) lay(d, lane, kOpenHeight);
        if (laid + 1 == count) break;
        d = b + kGroupSpacing;
        b = d + kGroupCursorStep;
        if (b > end) break;
    }
    return b;
}

// Where the walk's next item may go: `at` below 0 when it goes nowhere this step.
struct Spot {
    float at = -1, height = kOpenHeight, lane = 0;
};

// One step of the walk from the cursor b, which it moves on: an item on the jump or slide obstacle ahead,
// or at the next spacing before the obstacle ahead, or none when that spacing reaches the obstacle and
// the cursor goes past it. Off an obstacle the item takes the lane of the walk's cycle.
Spot nextSpot(const KRX_Ahead& a, const Kind& k, float r, float cycleLane, float laneOff, float& b) {
    Spot spot;
    spot.lane = cycleLane;
    const bool hurdle = a.type == Collision_Type_Jump || a.type == Collision_Type_Slide;
    if (eng::Random::range(0, 100) <= kOnObstacleDrawAtMost && eng::Random::range(0, 100) < k.chance && hurdle &&
        a.D - b < a.Wd / 2 + k.spacing + kOnObstacleExtra + a.G) {
        spot.at = a.D;
        spot.height = a.type == Collision_Type_Jump ? kOverJump : kUnderSlide;
        spot.lane = krxObstacleLane(a.offset, laneOff);
        b = a.D + k.spacing + kOnObstacleExtra + r;
    } else if (const float next = b + k.spacing + r; next >= a.D - a.Wd / 2 - a.G / 2) {
        b = a.D + a.Wd / 2;
    } else {
        spot.at = next;
        b = next + kItemStep;
    }
    return spot;
}

}  // namespace

void KRX_PathInfo::CollectionObjPlacementInObjstacles(const std::vector<int>& PIDx) {
    auto& items = pObj->missionObj_PlacedDetails;
    const float laneOff = fTotalOffsetDeviation;
    const float lanes[3] = {-laneOff, 0, laneOff};
    Kind k{Diamonds, KRX_Constants::nCollItemPlacingProb, KRX_Constants::fMinDistBtwCollectionItems};
    int cycle = 0;
    const float F = KRX_Constants::fRandValFrObjPlacing;
    if (collItemPlacdTimeInPath.size() < static_cast<size_t>(pathCount()))
        collItemPlacdTimeInPath.resize(pathCount(), 0);
    for (int street : PIDx) {
        patternBased_TrapItems_Placement(street, PTI_Collection);
        if (!krxStreetTakesItemsNow(collItemPlacdTimeInPath[street], kStreetPause)) continue;
        objDetInCurPath(street);
        const float L = pathLength[street];
        auto lay = [&](float d, float offset, float height) {
            const eng::Vec3 pos = findPos(street, d, offset);
            const eng::Vec3 rot = findRotation(posFrFndngRot, prevPosFrFndngRot);
            items.emplace_back(OPT_Dynamic, street, d, offset, pos, rot, k.kind, -1, "null", kItemSize, kItemSize,
                               height, kItemSize, false, static_cast<float>(eng::Time::timeSinceLevelLoad()),
                               kItemLifeSeconds, k.spacing, false);
        };
        float b = kStreetStart;
        bool grouped = false;
        for (int pass = 0; pass < kMaxPasses && b < L - kStreetEndMargin;) {
            drawKind(k);
            const KRX_Ahead a = krxAhead(*this, b, L - kStreetEndMargin);
            const float r = eng::Random::range(0.1f * F, 0.3f * F);
            if (!grouped && eng::Random::range(0, 100) < k.chance && a.D - a.Wd / 2 - b > kGroupRoomNeeded &&
                eng::Random::range(0, 100) <= kGroupDrawAtMost) {
                b = layGroup(*this, street, b, L - kStreetEndMargin, k.spacing, lanes, lay);
                grouped = true;
                continue;
            }
            ++pass;
            const Spot spot = nextSpot(a, k, r, lanes[cycle], laneOff, b);
            if (spot.at >= 0 && spot.at < L - kStreetEndMargin && eng::Random::range(0, 100) < k.chance)
                lay(spot.at, offset_Adjustment_fr_Splpowers(spot.lane, street, spot.at), spot.height);
            cycle = (cycle + 1) % 3;
        }
    }
}

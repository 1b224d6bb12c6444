// Hand-made obstacle blocks: which one a street gets, the overlap tests around them, turning recorded
// patterns into records, and the trap cells through which they carry collectibles and powers.

#include "content/collision_based_anim_type.h"
#include "content/content_kinds.h"
#include "content/content_run.h"
#include "content/item_streets.h"
#include "content/obj_catalogue.h"
#include "content/obstacle_lanes.h"
#include "content/placed_record.h"
#include "core/constants.h"
#include "missions/retry_ladder.h"
#include "streets/path_info.h"

namespace {

// The drawn ids index the pattern table directly, so the pattern text must hold at least eleven
// patterns, 0 to 10.
constexpr int kManyRetryPatterns[] = {0, 1, 3, 6, 10};
constexpr int kSomeRetryPatterns[] = {0, 1, 3};
constexpr int kPatternDraws = 11;  // a first draw and up to ten more; the last is kept
constexpr float kVehicleLifeTime = 5, kVehicleMinDist = 3;
constexpr float kTrapLane = 0.4f;
constexpr float kBottleLaneExtra = 0.1f;  // a bottle's outer lanes, beyond the movers'
constexpr float kPowerNearTrap = 10;
constexpr float kCollectibleGap = 1.5f;
// The placed record of a collectible in a pattern cell: its size and how long it lasts (engine seconds).
constexpr float kCellItemLength = 0.4f, kCellItemWidth = 0.25f, kCellItemHeight = 0.35f;
constexpr float kCellItemLowerHeight = 0.25f, kCellItemLifeSeconds = 2.0f;

float sinceLevelLoad() {
    return static_cast<float>(eng::Time::timeSinceLevelLoad());
}

bool strictlyBetween(float v, float lo, float hi) {
    return lo < v && v < hi;
}

// A collectible in a pattern's item cell, when the mission's placing chance lets it: the mission's kind, or
// in a multiple collection a drawn one.
void layCellCollectible(KRX_PathInfo& path, int street, float x, int lane) {
    // Lane 0 is the left, lane 2 the right, and any other lane number falls in the middle.
    const float o = lane == 0 ? -kTrapLane : (lane == 2 ? kTrapLane : 0.0f);
    const eng::Vec3 pos = path.findPos(street, x, o);
    // The rotation is worked out from two positions kept in the path, not from `pos`, so it has to
    // follow the findPos call for the same spot.
    const eng::Vec3 rot = KRX_PathInfo::findRotation(path.posFrFndngRot, path.prevPosFrFndngRot);
    const auto& m = KRX_ContentRun::mission();
    int kind = m.nCollectionInnerItemType, chance = KRX_Constants::nCollItemPlacingProb;
    float gap = kCollectibleGap;
    const int mType = KRX_ContentRun::missionType();
    if (mType == MT_Collection) gap = KRX_Constants::fMinDistBtwCollectionItems;
    // Has to come before the roll below, which uses the chance as the draw leaves it.
    if (mType == MT_MultipleCollection) krxDrawCollectionKind(m, kind, chance, gap);
    // The upper bound of range is exclusive, so a chance of 30 succeeds on 0 to 29; 0 never places
    // and 100 always does.
    if (eng::Random::range(0, 100) < chance)
        path.pObj->missionObj_PlacedDetails.emplace_back(
            OPT_Dynamic, street, x, o, pos, rot, kind, -1, "null", kCellItemLength, kCellItemWidth, kCellItemHeight,
            kCellItemLowerHeight, false, sinceLevelLoad(), kCellItemLifeSeconds, gap, false);
}

}  // namespace

const KRX_PatternDataLoading& KRX_PathInfo::patterns() {
    if (!pKRX_PatternDataLoading) {
        // A function-local static is built once, so the first mover to get here parses the text
        // and later ones only share the pointer.
        static const auto shared = std::make_shared<const KRX_PatternDataLoading>();
        pKRX_PatternDataLoading = shared;
    }
    return *pKRX_PatternDataLoading;
}

int KRX_PathInfo::patternIDselectionMethod(int /*difficulty*/, int pathid) {
    if (KRX_ContentRun::inMission()) {
        const int retries = KRX_ContentRun::mission().nRetryCount;
        // Tested before the kSomeRetries case, which has no upper limit and would take these
        // counts as well.
        if (retries > retry_ladder::kManyRetries)
            return kManyRetryPatterns[eng::Random::range(0, std::size(kManyRetryPatterns))];
        if (retries >= retry_ladder::kSomeRetries)
            return kSomeRetryPatterns[eng::Random::range(0, std::size(kSomeRetryPatterns))];
    }
    const int count = patterns().nTotalPatternCount;
    int k = eng::Random::range(0, count);
    // The limit keeps the loop finite when no pattern suits the street. Ten draws are tested; the
    // eleventh is returned untested.
    for (int draw = 1; draw < kPatternDraws && !isSelectedPatternCanPlace(pathid, k); ++draw)
        k = eng::Random::range(0, count);
    return k;
}

bool KRX_PathInfo::isSelectedPatternCanPlace(int pathId, int patternID) {
    return !patterns().hasVehicle[patternID] || path_Shape_Type[pathId] == PS_Straight;
}

// Tells whether the stretch s to e overlaps an object on the street, taking fWidth as the object's
// extent along it. An object at 20 with width 4 covers 18 to 22: a pattern from 21 to 40 collides,
// one from 22 to 40 only touches and is allowed. The test of the centre D is needed when both
// stretches are identical, because all comparisons are strict and no edge would then lie inside
// the other.
bool KRX_PathInfo::isSelectedPatternColllidedWithAlreadyPlacedObjects(int pathID, float s, float e) {
    for (const auto& r : objDetInGivenPath(pathID)) {
        const float D = r.fDistFrmStrtPnt, W = r.fWidth;
        if (strictlyBetween(s, D - W / 2, D + W / 2) || strictlyBetween(D, s, e) || strictlyBetween(D + W / 2, s, e) ||
            strictlyBetween(D - W / 2, s, e))
            return true;
    }
    return false;
}

// The object is widened by the gap g on both sides before its ends are compared with the recorded
// start and end. With x 50, w 2 and g 3 the ends are 46 and 54, so a pattern starting at 53 and
// ending at 70 collides, while one starting at 54 does not.
bool KRX_PathInfo::isSelectedObjColllidedWithAlreadyPlacedPattern(int pathID, float x, float w, float g) {
    const float front = x + g + w / 2, back = x - g - w / 2;
    // Bounded by the table size as well as the count, so a count above the number of rows can't
    // read past the end.
    for (int i = 0; i < nPatternPlacedCount && i < static_cast<int>(nPatternPlacementDetails.size()); ++i) {
        const auto& row = nPatternPlacementDetails[i];
        if (row[0] != pathID) continue;
        if (strictlyBetween(front, row[3], row[4]) || strictlyBetween(back, row[3], row[4])) return true;
    }
    return false;
}

// Gives the offset across the street for a pattern cell. Obstacles take their outer lanes from the
// street's width, balls and bottles from the movers' lanes, and pick-ups use the movers' lanes
// exactly. On a street 4 wide the obstacle span is 1.4, so an obstacle of length 1 in lane 0
// starts at -1.4 and is moved in to -0.9.
float KRX_PathInfo::patternBasedOffsetSel(int Objtyp, float objLen, int pId, int lane) {
    float a = krxObstacleSpan(pathWidth[pId]);
    if (Objtyp == Collision_Type_Kick) a = fTotalOffsetDeviation + kBallLaneExtra;
    if (Objtyp == Collision_Type_Throw) a = fTotalOffsetDeviation + kBottleLaneExtra;
    const bool pickUp = Objtyp == Collision_Type_SpcialObj || Objtyp == -1;
    if (pickUp) a = fTotalOffsetDeviation;
    float o = lane == 0 ? -a : (lane == 2 ? a : 0.0f);
    // Pick-ups return before the length correction, so they stay centred on the lane a runner
    // uses.
    if (pickUp) return o;
    return krxKeepWithinSpan(o, objLen, a);
}

void KRX_PathInfo::patternBasedDynamicObjPlacement() {
    const auto& cat = KRX_ObjCatalogue::shared();
    const auto& table = patterns();
    auto& store = *pObj;
    for (int i = 0; i < nPatternPlacedCount && i < static_cast<int>(nPatternPlacementDetails.size()); ++i) {
        const auto [p, k, M, S, end] = nPatternPlacementDetails[i];
        (void)end;
        const auto& rows = table.nPatternDatas[k];
        const int n = static_cast<int>(rows.size());
        // Spreads the length M over the gaps between rows in whole units. M 20 with 4 rows gives
        // 6, so the rows stand at S, S+6, S+12 and S+18, and the remainder is dropped. A single
        // row would divide by zero, hence the 0.
        const int q = n > 1 ? M / (n - 1) : 0;
        for (int r = 0; r < n; ++r) {
            const float x = static_cast<float>(S + r * q);
            for (int lane = 0; lane < static_cast<int>(rows[r].size()); ++lane) {
                const int cell = rows[r][lane];
                // Equal neighbouring cells stand for one object across several lanes, so only the
                // leftmost makes a record; -1 is an empty cell.
                if (cell == -1 || (lane > 0 && cell == rows[r][lane - 1])) continue;
                if (cell >= 100 && cell <= 999) {
                    const int rowNo = catalogueRowOfObjId(cell);
                    if (rowNo < 0) continue;
                    const auto& row = cat.row(rowNo);
                    const bool vehicle = row.objType == Collision_Type_Vehicle;
                    const float o = patternBasedOffsetSel(row.objType, row.length, p, lane);
                    const eng::Vec3 pos = findPos(p, x, o);
                    const eng::Vec3 rot = findRotation(posFrFndngRot, prevPosFrFndngRot);
                    // Vehicles take this file's lifetime and spacing, everything else its
                    // catalogue row's.
                    store.objFrDraw.push_back(krxPlacedRecord(row, p, x, o, pos, rot, sinceLevelLoad(),
                                                              vehicle ? kVehicleLifeTime : row.lifeTime,
                                                              vehicle ? kVehicleMinDist : row.minDist));
                } else if (cell == PTI_Collection || cell == PTI_Special) {
                    // The offset field of a trap record holds the lane number, not a distance;
                    // patternBased_TrapItems_Placement converts it back.
                    store.patternBasedTrapItemsDetails.emplace_back(cell, p, x, static_cast<float>(lane));
                }
            }
        }
    }
}

void KRX_PathInfo::patternBased_TrapItems_Placement(int pid, int code) {
    const auto& cat = KRX_ObjCatalogue::shared();
    auto& store = *pObj;
    // Loops over a copy, so the iteration stays valid even if a call inside changes the stored
    // list.
    for (const auto& trap : std::vector<KRX_ObjInfo>(store.patternBasedTrapItemsDetails)) {
        if (trap.nPathId != pid || trap.objPlaceType != code) continue;
        const int lane = static_cast<int>(trap.fOffset);
        const float x = trap.fDistFrmStrtPnt;
        if (code == PTI_Collection) {
            layCellCollectible(*this, pid, x, lane);
            continue;
        }
        bool powerNear = false;
        // Powers added earlier in this loop count too. With traps at 30 and 36, a power at the
        // first rules out the second; one at 40 is exactly 10 away and is still allowed.
        for (const auto& s : store.splPowersObj_PlacedDetails)
            if (s.nPathId == pid && std::abs(s.fDistFrmStrtPnt - x) < kPowerNearTrap) powerNear = true;
        if (powerNear || eng::Random::range(0, 100) >= KRX_Constants::nSplPowers_PlacingProb) continue;
        const int rowNo = specialPowerObjIndexSeletion(pid);
        if (rowNo < 0) continue;
        const auto& row = cat.row(rowNo);
        const float o = patternBasedOffsetSel(row.objType, row.length, pid, lane);
        const eng::Vec3 pos = findPos(pid, x, o);
        const eng::Vec3 rot = findRotation(posFrFndngRot, prevPosFrFndngRot);
        store.splPowersObj_PlacedDetails.push_back(krxPlacedRecord(row, pid, x, o, pos, rot, sinceLevelLoad()));
    }
}

// Obstacles, balls and bottles on the exits (placement steps 7 and 8): the walk along each exit that
// sets down patterns and single objects with their spacing and lanes, the expiry, and the bottle lanes
// of exits entered from their far end.

#include <cmath>

#include "content/collision_based_anim_type.h"
#include "content/content_kinds.h"
#include "content/content_run.h"
#include "content/held_bottle.h"
#include "content/look_ahead.h"
#include "content/obj_catalogue.h"
#include "content/obstacle_lanes.h"
#include "content/placed_record.h"
#include "core/constants.h"
#include "missions/retry_ladder.h"
#include "streets/path_info.h"

namespace {

constexpr int kMaxPasses = 200;
constexpr float kStreetMargin = 4.0f;  // nothing stands in the first or last 4 of a street
constexpr int kPatternTableRows = 10;
constexpr int kPatternClearance = 3;  // street units kept free on either side of a pattern, past its own gap
constexpr int kChaseNoPatternAbove = 75, kMissionNoPatternAbove = 30;
constexpr int kMissionSingleAfterPattern = 4;
constexpr float kBottleLeft = -0.35f, kBottleRight = 0.5f;
constexpr float kBottleLeftReversed = -0.5f, kBottleRightReversed = 0.35f;
constexpr float kCentreFreeLength = 0.8f;  // wide slide and block obstacles never stand in the centre
constexpr float kOffCentreShare = 0.35f;   // of the street's width, where they stand instead
// A street drawn to be tight, as often as the level's standing-obstacle value says, spaces its objects at
// this share of the usual gaps.
constexpr float kTightSpacing = 0.75f;

float sinceLevelLoad() {
    return static_cast<float>(eng::Time::timeSinceLevelLoad());
}

bool contains(const std::vector<int>& v, int x) {
    for (int e : v)
        if (e == x) return true;
    return false;
}

bool isBallOrBottle(int type) {
    return type == Collision_Type_Kick || type == Collision_Type_Throw;
}

// No pattern is tried in this pass.
bool skipPattern() {
    const int mType = KRX_ContentRun::missionType();
    if (!KRX_ContentRun::inMission() && eng::Random::range(0, 100) > kChaseNoPatternAbove) return true;
    if (mType == MT_Challenges && eng::Random::range(0, 100) > kMissionNoPatternAbove) return true;
    if (mType == MT_Catching && eng::Random::range(0, 100) > kMissionNoPatternAbove) return true;
    return eng::Random::range(0, 100) >= KRX_Constants::nDynamicObj_PlacingProb;
}

bool singleFollowsPattern() {
    if (!KRX_ContentRun::inMission()) return false;
    if (KRX_ContentRun::run().nMissionID == kMissionSingleAfterPattern) return true;
    const int mType = KRX_ContentRun::mission().nMissionType;
    return KRX_ContentRun::mission().nRetryCount >= retry_ladder::kRetriesForSingleAfterPattern &&
           (mType == MT_Challenges || mType == MT_Catching);
}

// Sets down a drawn pattern past the cursor when the street has room for it and nothing placed stands in
// its way, and moves the cursor past it.
bool placePattern(KRX_PathInfo& path, int street, float length, float& cursor) {
    if (skipPattern() || path.nPatternPlacedCount >= static_cast<int>(path.nPatternPlacementDetails.size()))
        return false;
    const int id = path.patternIDselectionMethod(0, street);
    const auto& header = path.patterns().nPatternParams[id];
    const int M = header[PD_MaxDist], B = header[PD_MinDistBtwPatterns];
    const int E = static_cast<int>(std::trunc(cursor)) + B + kPatternClearance;
    const int F = E + M;
    const int after = F + B + kPatternClearance;
    if (length - kStreetMargin <= F || path.isSelectedPatternColllidedWithAlreadyPlacedObjects(
                                           street, static_cast<float>(E), static_cast<float>(after)))
        return false;
    path.nPatternPlacementDetails[path.nPatternPlacedCount++] = {street, id, M, E, F};
    cursor = static_cast<float>(after);
    return true;
}

// The nearest object past the cursor in the walk's own picture of the street, read as the other walks
// read theirs (look_ahead.h): with none, it stands at the street's usable end.
KRX_Ahead nextAhead(const std::vector<KRX_ObjInfo>& before, float cursor, float streetEnd) {
    int best = -1;
    for (int i = 0; i < static_cast<int>(before.size()); ++i)
        if (before[i].fDistFrmStrtPnt > cursor &&
            (best < 0 || before[i].fDistFrmStrtPnt < before[best].fDistFrmStrtPnt))
            best = i;
    KRX_Ahead a;
    a.D = streetEnd;
    if (best < 0) return a;
    const KRX_ObjInfo& r = before[best];
    return {r.fDistFrmStrtPnt, r.fWidth, r.fMinDstBwObj, r.objType, r.fOffset, true};
}

}  // namespace

void KRX_PathInfo::RemoveTimeExceeded_DynamiObj(std::vector<KRX_ObjInfo>& datas) {
    const float now = sinceLevelLoad();
    for (int i = static_cast<int>(datas.size()) - 1; i >= 0; --i) {
        const auto& r = datas[i];
        const bool expired = r.objPlaceType == OPT_Dynamic && r.fLifeTime < now - r.fObjPlacedTime;
        if (!expired) continue;
        if (r.objType == Collision_Type_Coins || r.objType == Collision_Type_EnergyItems) {
            if (r.nPathId != currentPathIndex) datas.erase(datas.begin() + i);
            continue;
        }
        if (contains(nAdjPIDs, r.nPathId) || r.nPathId == currentPathIndex) continue;
        if (r.objType == Collision_Type_Throw && krxIsHeldBottle(r)) continue;
        datas.erase(datas.begin() + i);
    }
}

float KRX_PathInfo::fndRandOffset(int Objtyp, float objLen, int pId) {
    if (Objtyp == Collision_Type_Throw) return eng::Random::range(0, 2) == 0 ? kBottleLeft : kBottleRight;
    const float w = pathWidth[pId];
    const float a = Objtyp == Collision_Type_Kick ? fTotalOffsetDeviation + kBallLaneExtra : krxObstacleSpan(w);
    const float lanes[] = {-a, 0, a};
    float o = lanes[eng::Random::range(0, 3)];
    if (objLen >= kCentreFreeLength && o == 0 && (Objtyp == Collision_Type_Slide || Objtyp == Collision_Type_Blocked))
        o = eng::Random::range(0, 2) == 0 ? -w * kOffCentreShare : w * kOffCentreShare;
    return krxKeepWithinSpan(o, objLen, a);
}

void KRX_PathInfo::DynamicObjInfoSelection(const std::vector<int>& PIDx) {
    const auto& cat = KRX_ObjCatalogue::shared();
    auto& store = *pObj;
    nPatternPlacementDetails.assign(kPatternTableRows, KRX_PatternPlacement{-1, -1, -1, -1, -1});
    nPatternPlacedCount = 0;
    const float R = KRX_Constants::fRandValFrObjPlacing;
    for (int p : PIDx) {
        const float L = pathLength[p];
        // The look-ahead keeps this picture of the street: objects set down below are not in it.
        objDetInCurPath(p);
        const std::vector<KRX_ObjInfo> before(store.obj.begin(), store.obj.begin() + store.nTotObjinCurPath);
        const float G =
            eng::Random::range(0, 100) < KRX_Constants::nValfrStaticObjEnablingInPath ? kTightSpacing : 1.0f;
        float c = kStreetMargin;
        int lastType = 0;
        for (int pass = 0; pass < kMaxPasses && c < L - kStreetMargin; ++pass) {
            if (placePattern(*this, p, L, c) && !singleFollowsPattern()) continue;

            const int rowNo = DynObjSeletion(p);
            if (rowNo < 0) continue;
            const auto& row = cat.row(rowNo);
            if (isBallOrBottle(lastType) && isBallOrBottle(row.objType)) continue;
            const KRX_Ahead ahead = nextAhead(before, c, L - kStreetMargin);
            const float N = ahead.D, W = ahead.Wd, D = ahead.G;
            const float r = eng::Random::range(0.3f * R, R);
            const float X = c + row.minDist + G * r;
            if (X >= N - W / 2 - G * D) {
                c = N + W / 2;
                continue;
            }
            c = X + row.width / 2;
            if (X >= L - kStreetMargin) continue;
            if (eng::Random::range(0, 100) >= KRX_Constants::nDynamicObj_PlacingProb) continue;
            if (isSelectedPatternColllidedWithAlreadyPlacedObjects(p, X - 1, X + 1)) continue;
            const float o = fndRandOffset(row.objType, row.length, p);
            const eng::Vec3 pos = findPos(p, X, o);
            const eng::Vec3 rot = findRotation(posFrFndngRot, prevPosFrFndngRot);
            store.objFrDraw.push_back(krxPlacedRecord(row, p, X, o, pos, rot, sinceLevelLoad()));
            lastType = row.objType;
        }
    }
}

void KRX_PathInfo::AdjustThrowObjOffset() {
    for (int side = Side_Straight; side <= Side_Right; ++side) {
        const auto exit = findPathBasedInput(currentPathIndex, bTraverseReverse, side);
        if (exit[0] == -1 || exit[1] == 0) continue;
        for (auto& r : pObj->objFrDraw) {
            if (r.nPathId != exit[0] || r.objType != Collision_Type_Throw || r.fOffset == 0) continue;
            // The bottle in the hero's hand keeps its record as it is, or it would no longer be found.
            if (krxIsHeldBottle(r)) continue;
            r.fOffset = r.fOffset < 0 ? kBottleLeftReversed : kBottleRightReversed;
            r.ObjPos = findPos(r.nPathId, r.fDistFrmStrtPnt, r.fOffset);
        }
    }
}

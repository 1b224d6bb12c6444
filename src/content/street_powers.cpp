// Special powers on the exits (one a street at most), and the timed chase powers of the three rotating
// groups on the street the hero has just entered.

#include "content/collision_based_anim_type.h"
#include "content/content_kinds.h"
#include "content/look_ahead.h"
#include "content/obj_catalogue.h"
#include "content/obj_placing.h"
#include "content/placed_record.h"
#include "content/power_rows.h"
#include "core/constants.h"

namespace {

constexpr float kStreetStart = 4.0f, kStreetEndMargin = 3.0f, kNoObjectMargin = 3.5f;
constexpr int kMaxPasses = 100, kMaxChasePasses = 50;
constexpr float kPowerGap = 2.5f, kPowerWidth = 0.4f, kPowerStep = 0.2f;
constexpr float kExtraSpacing = 0.5f;
constexpr float kFirstCoinInterval = 60.0f, kLaterCoinInterval = 120.0f;

bool isBallOrBottle(const KRX_Ahead& a) {
    return a.found && (a.type == Collision_Type_Kick || a.type == Collision_Type_Throw);
}

// Good powers keep clear of a ball or bottle next to them; bombs and traps take its lane.
float powerLane(float start, int id, const KRX_Ahead& ahead, const KRX_Ahead& behind, float centre, float left) {
    float lane = start;
    for (const KRX_Ahead* a : {&ahead, &behind}) {
        if (!isBallOrBottle(*a)) continue;
        if (id == powers::Bomb || id == powers::Trap)
            lane = a->offset;
        else
            lane = a->offset == centre ? left : -a->offset;
    }
    return lane;
}

// How a power looks for its place along a street: the room it needs before the next object, how far the
// walk moves on past a place a pattern takes, and the size the pattern test gives it.
struct PowerRoom {
    int passes;
    float gap, step, width, patternGap;
};

// A place found along the street: the power goes at `at`; the object behind it is looked up from `from`.
struct PowerPlace {
    bool found = false;
    float at = 0, from = 0;
    KRX_Ahead ahead;
};

// Walks the street's last snapshot from its start for the first gap that fits the power and is clear of
// the patterns, up to the street's end margin.
PowerPlace findPowerPlace(KRX_PathInfo& mover, int street, const PowerRoom& room) {
    const float L = mover.pathLength[street];
    float c = kStreetStart, d = kStreetStart;
    for (int pass = 0; pass < room.passes && c < L - kStreetEndMargin; ++pass) {
        const KRX_Ahead a = krxAhead(mover, d, L - kNoObjectMargin);
        c = d + room.gap;
        if (!(c < a.D - a.Wd / 2 - a.G / 2)) {
            c = d = a.D + a.Wd / 2;
            continue;
        }
        d = c + room.step;
        if (!(c < L - kStreetEndMargin) ||
            mover.isSelectedObjColllidedWithAlreadyPlacedPattern(street, c, room.width, room.patternGap))
            continue;
        return {true, c, d, a};
    }
    return {};
}

// Appends the power's record at its place, in the lane its neighbours leave it; returns the lane.
float appendPower(KRX_PathInfo& mover, int street, const KRX_CatalogueRow& row, const PowerPlace& place,
                  float startLane) {
    const KRX_Ahead behind = krxBehind(mover, place.from, 0);
    float lane =
        powerLane(startLane, row.objId, place.ahead, behind, mover.fCenterOffset, -mover.fTotalOffsetDeviation);
    lane = mover.offset_Adjustment_fr_Splpowers(lane, street, place.at);
    const eng::Vec3 pos = mover.findPos(street, place.at, lane);
    const eng::Vec3 rot = KRX_PathInfo::findRotation(mover.posFrFndngRot, mover.prevPosFrFndngRot);
    mover.pObj->splPowersObj_PlacedDetails.push_back(
        krxPlacedRecord(row, street, place.at, lane, pos, rot, static_cast<float>(eng::Time::timeSinceLevelLoad()),
                        row.lifeTime, row.minDist + kExtraSpacing));
    return lane;
}

// Flags the chase group of a placed row and stamps it with the engine time.
void bookChaseGroup(int rowNo, float now) {
    auto& groups = KRX_Constants::splPowers_Chase_placedObj;
    auto book = [&](int group) {
        if (group < static_cast<int>(groups.size()) && groups[group].size() > CPG_PlacedTime)
            groups[group][CPG_Placed] = 1, groups[group][CPG_PlacedTime] = now;
    };
    if (rowNo == PowerRow_Magnet) book(CPG_Magnet);
    if (rowNo == PowerRow_Coin2x || rowNo == PowerRow_Coin3x) {
        book(CPG_Coin);
        if (KRX_Constants::Interval_Coin == kFirstCoinInterval) KRX_Constants::Interval_Coin = kLaterCoinInterval;
    }
    if (rowNo == PowerRow_Shield) book(CPG_Shield);
}

}  // namespace

void KRX_PathInfo::splPowersInfoSelection(const std::vector<int>& PIDx) {
    const auto& cat = KRX_ObjCatalogue::shared();
    const PowerRoom room{kMaxPasses, kPowerGap, kPowerStep, kPowerWidth, kPowerGap};
    float startLane = fCenterOffset;
    for (int street : PIDx) {
        patternBased_TrapItems_Placement(street, PTI_Special);
        bool hasOne = false;
        for (const auto& r : pObj->splPowersObj_PlacedDetails) hasOne = hasOne || r.nPathId == street;
        if (hasOne) continue;
        if (!(eng::Random::range(0, 100) < KRX_Constants::nSplPowers_PlacingProb)) continue;
        objDetInCurPath(street);
        const PowerPlace place = findPowerPlace(*this, street, room);
        if (!place.found) continue;
        const int rowNo = specialPowerObjIndexSeletion(street);
        if (rowNo < 0) continue;
        startLane = appendPower(*this, street, cat.row(rowNo), place, startLane);
    }
}

void KRX_PathInfo::splPowersInfoSelection_Chase(int givenPathId) {
    objDetInCurPath(givenPathId);
    const int rowNo = specialPowerObjIndexSeletion_Chase();
    if (rowNo < 0) return;
    const auto& row = KRX_ObjCatalogue::shared().row(rowNo);
    const float m = row.minDist + kExtraSpacing, wp = row.width;
    const PowerPlace place = findPowerPlace(*this, givenPathId, {kMaxChasePasses, m, wp / 2, wp, m});
    if (!place.found) return;
    appendPower(*this, givenPathId, row, place, fCenterOffset);
    KRX_ObjPlacing::splPowersPlacing(pObj->splPowersObj_PlacedDetails);
    const float now = static_cast<float>(eng::Time::time());
    bookChaseGroup(rowNo, now);
    KRX_Constants::splPowers_Chase_LastPlacedTime = now;
}

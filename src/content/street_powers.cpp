// Special powers on the exits (one a street at most), and the timed chase powers of the three rotating
// groups on the street the hero has just entered.

#include "content/collision_based_anim_type.h"
#include "content/content_kinds.h"
#include "content/look_ahead.h"
#include "content/obj_catalogue.h"
#include "content/obj_placing.h"
#include "core/constants.h"

namespace {

constexpr float kStreetStart = 4.0f, kStreetEndMargin = 3.0f, kNoObjectMargin = 3.5f;
constexpr int kMaxPasses = 100, kMaxChasePasses = 50;
constexpr float kPowerGap = 2.5f, kPowerWidth = 0.4f, kPowerStep = 0.2f;
constexpr float kExtraSpacing = 0.5f;
constexpr int kBomb = 905, kTrap = 906;
constexpr int kMagnetRow = 67, kCoin2xRow = 70, kCoin3xRow = 71, kShieldRow = 74;
constexpr float kFirstCoinInterval = 60.0f, kLaterCoinInterval = 120.0f;

bool isBallOrBottle(const KRX_Ahead& a) {
    return a.found && (a.type == Collision_Type_Kick || a.type == Collision_Type_Throw);
}

// Good powers keep clear of a ball or bottle next to them; bombs and traps take its lane.
float powerLane(float start, int id, const KRX_Ahead& ahead, const KRX_Ahead& behind, float centre, float left) {
    float lane = start;
    for (const KRX_Ahead* a : {&ahead, &behind}) {
        if (!isBallOrBottle(*a)) continue;
        if (id == kBomb || id == kTrap)
            lane = a->offset;
        else
            lane = a->offset == centre ? left : -a->offset;
    }
    return lane;
}

}  // namespace

void KRX_PathInfo::splPowersInfoSelection(const std::vector<int>& PIDx) {
    const auto& cat = KRX_ObjCatalogue::shared();
    auto& powers = pObj->splPowersObj_PlacedDetails;
    float startLane = fCenterOffset;
    for (int street : PIDx) {
        patternBased_TrapItems_Placement(street, PTI_Special);
        bool hasOne = false;
        for (const auto& r : powers) hasOne = hasOne || r.nPathId == street;
        if (hasOne) continue;
        if (!(eng::Random::range(0, 100) < KRX_Constants::nSplPowers_PlacingProb)) continue;
        objDetInCurPath(street);
        const float L = pathLength[street];
        float c = kStreetStart, d = kStreetStart;
        for (int pass = 0; pass < kMaxPasses && c < L - kStreetEndMargin; ++pass) {
            const KRX_Ahead a = krxAhead(*this, d, L - kNoObjectMargin);
            c = d + kPowerGap;
            if (!(c < a.D - a.Wd / 2 - a.G / 2)) {
                c = d = a.D + a.Wd / 2;
                continue;
            }
            d = c + kPowerStep;
            if (!(c < L - kStreetEndMargin) ||
                isSelectedObjColllidedWithAlreadyPlacedPattern(street, c, kPowerWidth, kPowerGap))
                continue;
            const int rowNo = specialPowerObjIndexSeletion(street);
            if (rowNo < 0) break;
            const auto& row = cat.row(rowNo);
            const KRX_Ahead behind = krxBehind(*this, d, 0);
            float lane = powerLane(startLane, row.objId, a, behind, fCenterOffset, -fTotalOffsetDeviation);
            lane = offset_Adjustment_fr_Splpowers(lane, street, c);
            const eng::Vec3 pos = findPos(street, c, lane);
            const eng::Vec3 rot = findRotation(posFrFndngRot, prevPosFrFndngRot);
            powers.emplace_back(row.placeType, street, c, lane, pos, rot, row.objId, row.objType, row.name, row.length,
                                row.width, row.height, row.height1, false,
                                static_cast<float>(eng::Time::timeSinceLevelLoad()), row.lifeTime,
                                row.minDist + kExtraSpacing, false);
            startLane = lane;
            break;
        }
    }
}

void KRX_PathInfo::splPowersInfoSelection_Chase(int givenPathId) {
    const auto& cat = KRX_ObjCatalogue::shared();
    objDetInCurPath(givenPathId);
    const int rowNo = specialPowerObjIndexSeletion_Chase();
    if (rowNo < 0) return;
    const auto& row = cat.row(rowNo);
    const float m = row.minDist + kExtraSpacing, wp = row.width;
    const float L = pathLength[givenPathId];
    float g = kStreetStart, h = kStreetStart;
    for (int pass = 0; pass < kMaxChasePasses && h < L - kStreetEndMargin; ++pass) {
        const KRX_Ahead a = krxAhead(*this, g, L - kNoObjectMargin);
        h = g + m;
        if (!(h < a.D - a.Wd / 2 - a.G / 2)) {
            g = h = a.D + a.Wd / 2;
            continue;
        }
        g = h + wp / 2;
        if (!(h < L - kStreetEndMargin) || isSelectedObjColllidedWithAlreadyPlacedPattern(givenPathId, h, wp, m))
            continue;
        const KRX_Ahead behind = krxBehind(*this, g, 0);
        float lane = powerLane(fCenterOffset, row.objId, a, behind, fCenterOffset, -fTotalOffsetDeviation);
        lane = offset_Adjustment_fr_Splpowers(lane, givenPathId, h);
        const eng::Vec3 pos = findPos(givenPathId, h, lane);
        const eng::Vec3 rot = findRotation(posFrFndngRot, prevPosFrFndngRot);
        auto& powers = pObj->splPowersObj_PlacedDetails;
        powers.emplace_back(row.placeType, givenPathId, h, lane, pos, rot, row.objId, row.objType, row.name, row.length,
                            row.width, row.height, row.height1, false,
                            static_cast<float>(eng::Time::timeSinceLevelLoad()), row.lifeTime, m, false);
        KRX_ObjPlacing::splPowersPlacing(powers);

        const float now = static_cast<float>(eng::Time::time());
        auto& groups = KRX_Constants::splPowers_Chase_placedObj;
        auto book = [&](int group) {
            if (group < static_cast<int>(groups.size()) && groups[group].size() >= 2)
                groups[group][0] = 1, groups[group][1] = now;
        };
        if (rowNo == kMagnetRow) book(0);
        if (rowNo == kCoin2xRow || rowNo == kCoin3xRow) {
            book(1);
            if (KRX_Constants::Interval_Coin == kFirstCoinInterval) KRX_Constants::Interval_Coin = kLaterCoinInterval;
        }
        if (rowNo == kShieldRow) book(2);
        KRX_Constants::splPowers_Chase_LastPlacedTime = now;
        return;
    }
}

// Coin trails: an arc over each jump obstacle and narrow pit and a flat row under slide obstacles, then
// free trails in random lanes along the rest of the street, swerving round what stands in their lane.
// In a coin mission the same trails become the mission's items.

#include <cmath>

#include "content/collision_based_anim_type.h"
#include "content/content_kinds.h"
#include "content/content_run.h"
#include "content/obj_catalogue.h"
#include "content/obj_placing.h"
#include "core/constants.h"
#include "core/hero.h"
#include "streets/path_info.h"
#include "ui/game_view.h"

namespace {

constexpr float kStreetEndMargin = 3.0f;
constexpr float kMissionStreetPause = 30.0f;  // engine seconds before a street may take mission coins again
constexpr int kObstacleTrailCoins = 8;
constexpr float kArcPeak = 0.295f;
constexpr float kArcStepDegrees = 22.5f;
constexpr float kNarrowPit = 1.0f;   // pits narrower than this get an arc
constexpr int kFlatTrailAbove = 79;  // a flat trail is skipped on draws above this
constexpr int kMaxFreePasses = 50;
constexpr float kTrailGap = 2.5f;
constexpr float kSwerveLength = 0.1f;
constexpr float kSwerveStep = 2.0f / 60.0f;  // twice a frame at 60 frames a second, per coin

int trailLength(float L) {
    return L < 25 ? 8 : (L < 35 ? 10 : 15);
}

float engineTime() {
    return static_cast<float>(eng::Time::time());
}

float arcRaise(int k) {
    if (k >= kObstacleTrailCoins) return 0;
    return kArcPeak * std::sin((k - 1) * kArcStepDegrees * eng::math::kDegToRad);
}

}  // namespace

bool KRX_PathInfo::isCoinAlreadyPlaced(std::vector<KRX_ObjInfo>& datas, int pid, eng::Vec3 pos) {
    for (int i = static_cast<int>(datas.size()) - 1; i >= 0; --i)
        if (datas[i].nPathId == pid && datas[i].ObjPos == pos) return true;
    return false;
}

void KRX_PathInfo::Coin_PlacingInfoSel(const std::vector<int>& PIDx, bool bCoinMission) {
    const auto& cat = KRX_ObjCatalogue::shared();
    auto& store = *pObj;
    auto& target = bCoinMission ? store.missionObj_PlacedDetails : store.pCoinDatas;
    if (collItemPlacdTimeInPath.size() < static_cast<size_t>(pathCount()))
        collItemPlacdTimeInPath.resize(pathCount(), 0);
    for (int street : PIDx) {
        if (bCoinMission) {
            float& stamp = collItemPlacdTimeInPath[street];
            if (stamp != 0 && engineTime() - stamp < kMissionStreetPause) continue;
            if (!(eng::Random::range(1, 100) < KRX_Constants::nCollItemPlacingProb)) continue;
            stamp = engineTime();
        } else if (KRX_ContentRun::inMission()) {
            if (!(eng::Random::range(1, 100) < KRX_Constants::nCoin_PlacingProb)) continue;
        }

        const auto& row = cat.row(store.CoinObjIndexBasedProbability[0][0]);
        const float placedAt = static_cast<float>(eng::Time::timeSinceLevelLoad());
        const float L = pathLength[street];
        const float side = 0.5f * pathWidth[street] * fTotalOffsetDeviation;
        const float lanes[3] = {-side, 0, side};
        const int n = trailLength(L);
        const float g = row.minDist, s = g + row.width / 2;
        int lane = eng::Random::range(0, 3);
        std::vector<float> starts;
        const std::vector<KRX_ObjInfo> snapshot = objDetInGivenPath(street);

        auto placeCoin = [&](float d, float offset, float raise) {
            eng::Vec3 pos = findPos(street, d, offset);
            const eng::Vec3 rot = findRotation(posFrFndngRot, prevPosFrFndngRot);
            pos.y += raise;
            if (isCoinAlreadyPlaced(target, street, pos)) return;
            if (bCoinMission)
                target.emplace_back(row.placeType, street, d, offset, pos, rot, Coins, -1, row.name, row.length, 1.0f,
                                    2 * row.height, row.height1, false, placedAt, row.lifeTime, row.minDist, false);
            else
                target.emplace_back(row.placeType, street, d, offset, pos, rot, row.objId, row.objType, row.name,
                                    row.length, row.width, row.height, row.height1, false, placedAt, row.lifeTime,
                                    row.minDist, false);
        };

        // Over and under the hurdles.
        for (const auto& o : snapshot) {
            const bool arc =
                o.objType == Collision_Type_Jump || (o.objType == Collision_Type_Pit && o.fWidth < kNarrowPit);
            const bool flat = o.objType == Collision_Type_Slide;
            if (!arc && !flat) continue;
            lane = o.fOffset < 0 ? 0 : (o.fOffset > 0 ? 2 : 1);
            float d = o.fDistFrmStrtPnt - o.fMinDstBwObj / 2 - o.fWidth / 2;
            bool clashes = false;
            for (float t : starts) clashes = clashes || (t < d && d < t + 8 * g);
            if (clashes || d + 8 * g > L - kStreetEndMargin) continue;
            if (flat && eng::Random::range(0, 100) > kFlatTrailAbove) continue;
            starts.push_back(d);
            for (int k = 1; k <= kObstacleTrailCoins && d < L - kStreetEndMargin; ++k) {
                d += s;
                placeCoin(d, lanes[lane], arc ? arcRaise(k) : 0.0f);
            }
        }

        // Free trails.
        const float W = n * g, R = 8 * s;
        float o = 3 + eng::Random::range(1.0f, 2.0f);
        for (int pass = 0; pass < kMaxFreePasses && W + o < L - kStreetEndMargin; ++pass) {
            bool clash = false;
            for (size_t ti = 0; ti < starts.size() && !clash; ++ti)
                for (int m = 0; m < n && !clash; ++m) {
                    const float at = o + m * s;
                    if (starts[ti] < at && at < starts[ti] + R) {
                        o = starts[ti] + W + kTrailGap + eng::Random::range(1.0f, 2.0f);
                        lane = eng::Random::range(0, 3);
                        clash = true;
                    }
                }
            if (clash) continue;
            if (eng::Random::range(0, 100) <= 49) {
                // The gap only ever moves the cursor forward: jumping back would lay trails over trails.
                const float next = starts.empty() ? o + W + kTrailGap + eng::Random::range(7.0f, 10.0f)
                                                  : starts.back() + W + kTrailGap + eng::Random::range(5.0f, 8.0f);
                if (next > o) o = next;
            }
            float current = lanes[lane];
            bool swerving = false;
            float swerveFrom = current, swerveTo = current, p = 0;
            for (int k = 0; k < n; ++k) {
                if (o >= L - kStreetEndMargin) break;
                o += s;
                if (!swerving) {
                    for (const auto& ob : snapshot) {
                        if (ob.objType == Collision_Type_Slide) continue;
                        const float along = ob.fWidth / 2 + ob.fMinDstBwObj;
                        const bool alongIn = ob.fDistFrmStrtPnt - along <= o && o <= ob.fDistFrmStrtPnt + along;
                        const bool acrossIn =
                            ob.fOffset - ob.fLength / 2 <= current && current <= ob.fOffset + ob.fLength / 2;
                        if (!alongIn || !acrossIn) continue;
                        swerving = true;
                        swerveFrom = current;
                        swerveTo = KRX_GameView::pHero ? KRX_GameView::pHero->FindAImodeDestinationOffset(
                                                             current, ob.fOffset, ob.fLength / 2, ob.bTravRev)
                                                       : current;
                        p = 0;
                        break;
                    }
                }
                if (swerving && current != swerveTo) {
                    current = swerveFrom + (swerveTo - swerveFrom) * (p / kSwerveLength);
                    p += kSwerveStep;
                    if (p >= kSwerveLength) {
                        current = swerveTo;
                        swerving = false;
                    }
                }
                placeCoin(o, current, 0);
            }
            o += kTrailGap + eng::Random::range(1.0f, 2.0f);
            lane = eng::Random::range(0, 3);
        }
    }
}

void KRX_PathInfo::coinPlacing_In_GivenPath(int PId, bool bcoinMissionMode) {
    auto& store = *pObj;
    (bcoinMissionMode ? store.missionObj_PlacedDetails : store.pCoinDatas).clear();
    Coin_PlacingInfoSel({PId}, bcoinMissionMode);
    if (bcoinMissionMode) {
        KRX_ObjPlacing::collectionItemsDestruction();
        KRX_ObjPlacing::CollectionItemPlacing(store.missionObj_PlacedDetails);
        KRX_ObjPlacing::Rotate_CollectionItems_Coins();
    } else {
        KRX_ObjPlacing::Coin_Destruction();
        KRX_ObjPlacing::Coin_Placing(store.pCoinDatas);
        KRX_ObjPlacing::Rotation_Coin();
    }
}

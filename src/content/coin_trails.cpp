// Coin trails: an arc over each jump obstacle and narrow pit and a flat row under slide obstacles, then
// free trails in random lanes along the rest of the street, swerving round what stands in their lane.
// In a coin mission the same trails become the mission's items.

#include <cmath>

#include "content/collision_based_anim_type.h"
#include "content/content_kinds.h"
#include "content/content_run.h"
#include "content/obj_catalogue.h"
#include "content/obj_placing.h"
#include "content/placed_record.h"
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
constexpr int kGapStepAtMost = 49;  // draws up to this leave a longer gap before the next free trail
constexpr float kFirstFreeTrail = 3;
constexpr float kTrailGap = 2.5f;
constexpr float kSwerveLength = 0.1f;
constexpr float kSwerveStep = 2.0f / 60.0f;  // twice a frame at 60 frames a second, per coin
constexpr int kLeftLane = 0, kCentreLane = 1, kRightLane = 2, kLanes = 3;

// Coins in a free trail, by the street's length.
constexpr float kShortStreet = 25, kMiddleStreet = 35;
constexpr int kShortTrail = 8, kMiddleTrail = 10, kLongTrail = 15;

int trailLength(float L) {
    return L < kShortStreet ? kShortTrail : (L < kMiddleStreet ? kMiddleTrail : kLongTrail);
}

float engineTime() {
    return static_cast<float>(eng::Time::time());
}

float arcRaise(int k) {
    if (k >= kObstacleTrailCoins) return 0;
    return kArcPeak * std::sin((k - 1) * kArcStepDegrees * eng::math::kDegToRad);
}

// Whether a street takes trails in this pass. In a coin mission a street rests after taking its items,
// then draws for them; stamping it uses engine time.
bool streetTakesTrails(float& missionStamp, bool bCoinMission) {
    if (bCoinMission) {
        if (missionStamp != 0 && engineTime() - missionStamp < kMissionStreetPause) return false;
        if (!(eng::Random::range(1, 100) < KRX_Constants::nCollItemPlacingProb)) return false;
        missionStamp = engineTime();
    } else if (KRX_ContentRun::inMission()) {
        if (!(eng::Random::range(1, 100) < KRX_Constants::nCoin_PlacingProb)) return false;
    }
    return true;
}

// A coin trail's sideways glide round something in its lane, advanced one coin at a time.
struct Swerve {
    bool on = false;
    float from = 0, to = 0, p = 0;

    void begin(float current, float target) {
        on = true;
        from = current;
        to = target;
        p = 0;
    }

    // The lane of the next coin. The trail's lane stays where the glide began until the glide is through;
    // the coin after the last blended one is the first in the target lane.
    float step(float& lane) {
        if (!on || lane == to) return lane;
        const float coin = from + (to - from) * (p / kSwerveLength);
        p += kSwerveStep;
        if (p >= kSwerveLength) {
            lane = to;
            on = false;
        }
        return coin;
    }
};

// Lays the trails of one street, reading the street's objects as they stood before any coin.
class TrailLayer {
public:
    TrailLayer(KRX_PathInfo& paths, std::vector<KRX_ObjInfo>& target, bool bCoinMission, int street)
        : paths_(paths),
          target_(target),
          bCoinMission_(bCoinMission),
          street_(street),
          row_(KRX_ObjCatalogue::shared().row(paths.pObj->CoinObjIndexBasedProbability[0][0])),
          placedAt_(static_cast<float>(eng::Time::timeSinceLevelLoad())),
          L_(paths.pathLength[street]) {
        const float side = 0.5f * paths.pathWidth[street] * paths.fTotalOffsetDeviation;
        lanes_[kLeftLane] = -side;
        lanes_[kCentreLane] = 0;
        lanes_[kRightLane] = side;
        n_ = trailLength(L_);
        g_ = row_.minDist;
        s_ = g_ + row_.width / 2;
        lane_ = eng::Random::range(0, kLanes);
        snapshot_ = paths.objDetInGivenPath(street);
    }

    // Over and under the hurdles.
    void overAndUnderHurdles() {
        for (const auto& o : snapshot_) {
            const bool arc =
                o.objType == Collision_Type_Jump || (o.objType == Collision_Type_Pit && o.fWidth < kNarrowPit);
            const bool flat = o.objType == Collision_Type_Slide;
            if (!arc && !flat) continue;
            lane_ = o.fOffset < 0 ? kLeftLane : (o.fOffset > 0 ? kRightLane : kCentreLane);
            const float d = o.fDistFrmStrtPnt - o.fMinDstBwObj / 2 - o.fWidth / 2;
            if (!hurdleTrailFits(d)) continue;
            if (flat && eng::Random::range(0, 100) > kFlatTrailAbove) continue;
            starts_.push_back(d);
            layHurdleTrail(d, arc);
        }
    }

    // Free trails along the rest of the street, each clear of the hurdle trails.
    void freeTrails() {
        const float W = n_ * g_, R = kObstacleTrailCoins * s_;
        float o = kFirstFreeTrail + eng::Random::range(1.0f, 2.0f);
        for (int pass = 0; pass < kMaxFreePasses && W + o < L_ - kStreetEndMargin; ++pass) {
            if (movedPastHurdleTrail(o, W, R)) continue;
            if (eng::Random::range(0, 100) <= kGapStepAtMost) o = afterGap(o, W);
            layFreeTrail(o);
            o += kTrailGap + eng::Random::range(1.0f, 2.0f);
            lane_ = eng::Random::range(0, kLanes);
        }
    }

private:
    void placeCoin(float d, float offset, float raise) {
        eng::Vec3 pos = paths_.findPos(street_, d, offset);
        const eng::Vec3 rot = KRX_PathInfo::findRotation(paths_.posFrFndngRot, paths_.prevPosFrFndngRot);
        pos.y += raise;
        if (paths_.isCoinAlreadyPlaced(target_, street_, pos)) return;
        const auto& row = row_;
        if (bCoinMission_)
            target_.emplace_back(row.placeType, street_, d, offset, pos, rot, Coins, -1, row.name, row.length, 1.0f,
                                 2 * row.height, row.height1, false, placedAt_, row.lifeTime, row.minDist, false);
        else
            target_.push_back(krxPlacedRecord(row, street_, d, offset, pos, rot, placedAt_));
    }

    // A hurdle trail starting at d must not begin inside an earlier one, nor run past the street's end.
    bool hurdleTrailFits(float d) const {
        bool clashes = false;
        for (float t : starts_) clashes = clashes || (t < d && d < t + kObstacleTrailCoins * g_);
        return !(clashes || d + kObstacleTrailCoins * g_ > L_ - kStreetEndMargin);
    }

    void layHurdleTrail(float d, bool arc) {
        for (int k = 1; k <= kObstacleTrailCoins && d < L_ - kStreetEndMargin; ++k) {
            d += s_;
            placeCoin(d, lanes_[lane_], arc ? arcRaise(k) : 0.0f);
        }
    }

    // A free trail whose coins would fall inside a hurdle trail is moved past that one, into a new lane.
    bool movedPastHurdleTrail(float& o, float W, float R) {
        for (size_t ti = 0; ti < starts_.size(); ++ti)
            for (int m = 0; m < n_; ++m) {
                const float at = o + m * s_;
                if (starts_[ti] < at && at < starts_[ti] + R) {
                    o = starts_[ti] + W + kTrailGap + eng::Random::range(1.0f, 2.0f);
                    lane_ = eng::Random::range(0, kLanes);
                    return true;
                }
            }
        return false;
    }

    // The gap only ever moves the cursor forward: jumping back would lay trails over trails.
    float afterGap(float o, float W) const {
        const float next = starts_.empty() ? o + W + kTrailGap + eng::Random::range(7.0f, 10.0f)
                                           : starts_.back() + W + kTrailGap + eng::Random::range(5.0f, 8.0f);
        return next > o ? next : o;
    }

    // The first object other than a slide that stands where a coin at (along, across) would go.
    const KRX_ObjInfo* standingAt(float along, float across) const {
        for (const auto& ob : snapshot_) {
            if (ob.objType == Collision_Type_Slide) continue;
            const float reach = ob.fWidth / 2 + ob.fMinDstBwObj;
            const bool alongIn = ob.fDistFrmStrtPnt - reach <= along && along <= ob.fDistFrmStrtPnt + reach;
            const bool acrossIn = ob.fOffset - ob.fLength / 2 <= across && across <= ob.fOffset + ob.fLength / 2;
            if (alongIn && acrossIn) return &ob;
        }
        return nullptr;
    }

    void layFreeTrail(float& o) {
        float current = lanes_[lane_];
        Swerve swerve;
        for (int k = 0; k < n_; ++k) {
            if (o >= L_ - kStreetEndMargin) break;
            o += s_;
            if (!swerve.on)
                if (const KRX_ObjInfo* ob = standingAt(o, current)) swerve.begin(current, laneRound(*ob, current));
            placeCoin(o, swerve.step(current), 0);
        }
    }

    // Where the hero's own dodge would take him round the object, or the same lane without a hero.
    static float laneRound(const KRX_ObjInfo& ob, float current) {
        return KRX_GameView::pHero
                   ? KRX_GameView::pHero->FindAImodeDestinationOffset(current, ob.fOffset, ob.fLength / 2, ob.bTravRev)
                   : current;
    }

    KRX_PathInfo& paths_;
    std::vector<KRX_ObjInfo>& target_;
    const bool bCoinMission_;
    const int street_;
    const KRX_CatalogueRow& row_;
    const float placedAt_;
    const float L_;
    float lanes_[kLanes] = {};
    int n_ = 0;
    float g_ = 0, s_ = 0;
    int lane_ = 0;
    std::vector<float> starts_;
    std::vector<KRX_ObjInfo> snapshot_;
};

}  // namespace

bool KRX_PathInfo::isCoinAlreadyPlaced(std::vector<KRX_ObjInfo>& datas, int pid, eng::Vec3 pos) {
    for (int i = static_cast<int>(datas.size()) - 1; i >= 0; --i)
        if (datas[i].nPathId == pid && datas[i].ObjPos == pos) return true;
    return false;
}

void KRX_PathInfo::Coin_PlacingInfoSel(const std::vector<int>& PIDx, bool bCoinMission) {
    auto& store = *pObj;
    auto& target = bCoinMission ? store.missionObj_PlacedDetails : store.pCoinDatas;
    if (collItemPlacdTimeInPath.size() < static_cast<size_t>(pathCount()))
        collItemPlacdTimeInPath.resize(pathCount(), 0);
    for (int street : PIDx) {
        if (!streetTakesTrails(collItemPlacdTimeInPath[street], bCoinMission)) continue;
        TrailLayer layer(*this, target, bCoinMission, street);
        layer.overAndUnderHurdles();
        layer.freeTrails();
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

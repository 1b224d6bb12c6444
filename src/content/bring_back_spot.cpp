// The bring-back spot: a point on another street at about the mission's straight-line distance from the
// start, or, failing that, near the start of a random street. Both answer the zero vector when they find
// nothing.

#include <algorithm>
#include <numeric>

#include "content/content_kinds.h"
#include "content/look_ahead.h"
#include "core/constants.h"

namespace {

constexpr int kIntroStreet = 28;
constexpr int kMaxSteps = 50;
constexpr float kStreetEndRoom = 2.5f;
constexpr float kNearFactor = 0.8f, kFarFactor = 1.5f;
constexpr int kMaxStreetDraws = 200;
constexpr float kStreetEndMargin = 3.0f;

}  // namespace

// Walks the other streets in shuffled order and takes the first point whose straight-line distance
// from the start is 0.8 to 1.5 times absDist; for 20 that accepts 16 to 30.
eng::Vec3 KRX_PathInfo::findPos_Based_AbsoluteDist(int strtPID, int strtPointID, bool /*travRev*/, float absDist) {
    // Only the waypoint index is clamped; strtPID must already be a valid street.
    const eng::Vec3 start = pointPos[strtPID][std::clamp(strtPointID, 0, krx_streets::kMaxWaypoints - 1)];
    std::vector<int> streets;
    for (int p = 0; p < pathCount(); ++p)
        if (p != strtPID && p != kIntroStreet) streets.push_back(p);
    // Shuffles in place; the integer range leaves out its upper bound, so i + 1 lets an entry keep
    // its place.
    for (int i = static_cast<int>(streets.size()) - 1; i > 0; --i)
        std::swap(streets[i], streets[eng::Random::range(0, i + 1)]);
    for (int p : streets) {
        float d = eng::Random::range(1.0f, 3.0f);
        for (int step = 0; step < kMaxSteps && d < pathLength[p] - kStreetEndRoom; ++step) {
            const eng::Vec3 at = findPos(p, d, 0);
            const float away = glm::length(at - start);
            if (away >= kNearFactor * absDist && away <= kFarFactor * absDist) {
                // Has to follow findPos for the same point, since the rotation comes from two
                // member positions and not from `at`.
                const eng::Vec3 rot = findRotation(posFrFndngRot, prevPosFrFndngRot);
                pObj->missionObj_PlacedDetails.emplace_back(OPT_Dynamic, p, d, 0.0f, at, rot, -1, -1, "null", 0.25f,
                                                            0.25f, 0.35f, 0.35f, false, 0.0f, 10.0f,
                                                            KRX_Constants::fMinDistBtwCollectionItems, false);
                return at;
            }
            d += eng::Random::range(1.0f, 3.0f);
        }
    }
    return eng::Vec3(0);
}

eng::Vec3 KRX_PathInfo::bringBackHere_DataSel(int curPathID) {
    const float F = KRX_Constants::fRandValFrObjPlacing;
    int chosen = -1;
    float d = 0;
    // Drawing the intro street or the current one does not count; with no other street, give up.
    bool anyOther = false;
    // Skipped draws do not advance the counter below, so without this check a map with no other
    // street would loop forever.
    for (int p = 0; p < pathCount(); ++p) anyOther = anyOther || (p != kIntroStreet && p != curPathID);
    for (int draw = 0; anyOther && draw < kMaxStreetDraws && chosen < 0;) {
        const int p = eng::Random::range(0, pathCount());
        if (p == kIntroStreet || p == curPathID) continue;
        ++draw;
        // Loads this street's objects before krxAhead looks along it.
        objDetInCurPath(p);
        d = 5 + eng::Random::range(2.0f, 4.0f);
        const KRX_Ahead a = krxAhead(*this, d, pathLength[p] - kStreetEndMargin);
        d = d + KRX_Constants::fMinDistBtwCollectionItems + eng::Random::range(0.1f * F, 0.3f * F);
        // The spot must lie short of what is ahead: with a.D 20, a.Wd 2 and a.G 4, d must be below
        // 17. Otherwise another street is drawn.
        if (d < a.D - a.Wd / 2 - a.G / 2) chosen = p;
    }
    if (chosen < 0) return eng::Vec3(0);
    const float lanes[3] = {-fTotalOffsetDeviation, 0, fTotalOffsetDeviation};
    const float lane = lanes[eng::Random::range(0, 3)];
    // A spot too near the street's end is not redrawn; the call gives up before any record is
    // added.
    if (d >= pathLength[chosen] - kStreetEndMargin) return eng::Vec3(0);
    const eng::Vec3 at = findPos(chosen, d, lane);
    const eng::Vec3 rot = findRotation(posFrFndngRot, prevPosFrFndngRot);
    pObj->missionObj_PlacedDetails.emplace_back(OPT_Dynamic, chosen, d, lane, at, rot, -1, -1, "null", 0.5f, 0.25f,
                                                0.35f, 0.25f, false, 0.0f, 10.0f,
                                                KRX_Constants::fMinDistBtwCollectionItems, false);
    return at;
}

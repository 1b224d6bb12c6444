// The two curve operations the hero shares with the robbers: keeping a runner's speed along a curve whose
// parameter is a distance along the chord, and the junction curve between two streets' ends.

#include "core/hero.h"
#include "streets/path_info.h"
#include "streets/street_math.h"

namespace {
constexpr int kMaxCorrections = 8;
constexpr float kTooFar = 1.01f;  // step over wanted step
constexpr float kTooShort = 0.99f;
constexpr float kBaseStepShare = 1.0f / 1000;  // of the segment's chord
constexpr float kDoublingLimit = 5;            // base steps
}  // namespace

eng::Vec3 KRX_Hero::VelocityOptimization(float speed, eng::Vec3 prevHeroPos, eng::Vec3 calcHeroPos, float frameTime,
                                         float& selectedDist, eng::Vec3 prevPos, eng::Vec3 curPos, eng::Vec3 nextPos,
                                         eng::Vec3 endPos) {
    if (frameTime == 0) return calcHeroPos;
    const float base = street_math::distance(curPos, nextPos) * kBaseStepShare;
    float step = base;
    int lastSign = 0;
    float dist = selectedDist;
    auto grow = [&] { step = step < kDoublingLimit * base ? 2 * step : step + base; };
    for (int i = 0; i < kMaxCorrections; ++i) {
        const float ratio = street_math::distance(prevHeroPos, calcHeroPos) / frameTime / speed;
        if (ratio > kTooFar) {
            if (lastSign > 0) step = base;
            if (lastSign < 0) grow();
            dist -= step;
            lastSign = -1;
        } else if (ratio < kTooShort) {
            if (lastSign < 0) step = base;
            if (lastSign > 0) grow();
            dist += step;
            lastSign = +1;
        } else {
            break;
        }
        calcHeroPos = KRX_PathInfo::CurvePoints(prevPos, curPos, nextPos, endPos, dist);
    }
    selectedDist = std::max(dist, 0.0f);
    return calcHeroPos;
}

eng::Vec3 KRX_Hero::MovingInBtwPathsUsingEqualDist(eng::Vec3 prev, eng::Vec3 cur, eng::Vec3 next, eng::Vec3 end,
                                                   float dist) {
    // Outer control points pushed out by the gap keep the end tangents short and even, however far the
    // streets' neighbouring waypoints lie from the junction.
    const float gap = street_math::distance(cur, next);
    const eng::Vec3 before = prev + street_math::unit(prev - cur) * gap;
    const eng::Vec3 after = end + street_math::unit(end - next) * gap;
    return KRX_PathInfo::CurvePoints(before, cur, next, after, dist);
}

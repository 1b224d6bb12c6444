// Points on one street: the point at a distance from its first waypoint with a lane offset, the heading of
// an object standing there, a position's distance from the street's start, and the curve through four
// waypoints that the movers ride.

#include <algorithm>

#include "streets/path_info.h"
#include "streets/street_math.h"

namespace {
constexpr float kBehindStartDistance = 0.05f;  // where a negative distance lands, world units
}

eng::Vec3 KRX_PathInfo::findPos(int Pid, float dist, float offset) {
    const int count = pointCount[Pid];
    if (count < 2) return eng::Vec3(0);
    const auto& points = pointPos[Pid];
    float target = std::min(dist, pathLength[Pid]);
    if (target < 0) target = kBehindStartDistance;

    // At the full length the last waypoint itself, even when the running sum below rounds just short.
    const bool atEnd = dist >= pathLength[Pid];
    float before = 0;
    for (int k = 1; k < count; ++k) {
        const float segment = street_math::distance(points[k - 1], points[k]);
        if (!atEnd && before + segment < target) {
            before += segment;
            continue;
        }
        if (atEnd && k < count - 1) continue;
        const eng::Vec3 d = street_math::unit(points[k] - points[k - 1]);
        const eng::Vec3 onLine = atEnd ? points[k] : points[k - 1] + d * (target - before);
        const eng::Vec3 right = street_math::side(d);
        posFrFndngRot = onLine + right * offset;
        prevPosFrFndngRot = points[k - 1] + right * offset;
        return posFrFndngRot;
    }
    return eng::Vec3(0);
}

eng::Vec3 KRX_PathInfo::findRotation(eng::Vec3 pos, eng::Vec3 prevpos) {
    const eng::Vec3 d = street_math::unit(pos - prevpos);
    const float a = street_math::angle(d, street_math::kForward);
    const float heading = d.x < 0 ? -a : a;
    const float first = d.z > 0 ? -a : a;
    return {first, 0, heading};
}

float KRX_PathInfo::objDistFrmStrtPoint(int Pid, int EndPnt, eng::Vec3 objPos) {
    if (EndPnt < 1) return 0;
    EndPnt = std::min(EndPnt, pointCount[Pid] - 1);
    float sum = 0;
    for (int k = 0; k < EndPnt; ++k) sum += street_math::distance(pointPos[Pid][k], pointPos[Pid][k + 1]);
    return sum + street_math::distance(pointPos[Pid][EndPnt], objPos);
}

eng::Vec3 KRX_PathInfo::ScaleDownObject(eng::Vec3 curSize, eng::Vec3 tarSize, float scaleFactor) {
    const float share = eng::math::clamp01(eng::Time::deltaTime() * scaleFactor);
    return curSize + (tarSize - curSize) * share;
}

eng::Vec3 KRX_PathInfo::CurvePoints(eng::Vec3 prevPt, eng::Vec3 firstPt, eng::Vec3 secondPt, eng::Vec3 nextPt,
                                    float dist) {
    // The parameter is the distance along the chord; two coinciding ends count as a chord already run.
    const float chord = street_math::distance(firstPt, secondPt);
    const float s = chord > 0 ? std::min(chord, dist) / chord : 1;
    const eng::Vec3 m1 = (firstPt - prevPt) * 0.5f + (secondPt - firstPt) * 0.5f;
    const eng::Vec3 m2 = (secondPt - firstPt) * 0.5f + (nextPt - secondPt) * 0.5f;
    const float s2 = s * s;
    const float s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * firstPt + (s3 - 2 * s2 + s) * m1 + (3 * s2 - 2 * s3) * secondPt + (s3 - s2) * m2;
}

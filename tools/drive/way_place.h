#pragma once
// Where a thing stands as the running hero sees his way: how far along his street and how far across it.
// Streets bend, most of all in their last units before a junction, so a straight line from the hero
// misjudges the lane of anything a few units ahead. The place is taken on the street's centre line
// instead: the polyline through its waypoints, which runs straight on beyond its last waypoint (into the
// junction) and, unless it is the street turned into, straight back before its first.

#include <cmath>
#include <span>

#include "engine/engine.h"

namespace drive {

struct WayPlace {
    float along = 0;             // world units along the waypoints, from the end the runner starts at
    float lateral = 0;           // world units to the right of the centre line, as lane offsets
    eng::Vec3 forward{0, 0, 1};  // the way's flat direction there
    float apart = INFINITY;      // flat distance from the centre line
};

// The place of a point on a street whose waypoints are given in their stored order; reverse: run from the
// last waypoint to the first; openStart: the line runs back before the first. Heights are left out: a
// ramp's slope changes neither lane nor order.
inline WayPlace placeOnWay(std::span<const eng::Vec3> waypoints, bool reverse, eng::Vec3 point, bool openStart = true) {
    constexpr float kShortest = 1e-5f;
    const size_t n = waypoints.size();
    auto flat = [](eng::Vec3 v) { return eng::Vec3(v.x, 0, v.z); };
    auto waypoint = [&](size_t i) { return flat(waypoints[reverse ? n - 1 - i : i]); };
    const eng::Vec3 p = flat(point);
    WayPlace best;
    float before = 0;
    for (size_t k = 1; k < n; ++k) {
        const eng::Vec3 a = waypoint(k - 1);
        const float length = glm::length(waypoint(k) - a);
        if (length < kShortest) continue;
        const eng::Vec3 d = (waypoint(k) - a) / length;
        float t = glm::dot(p - a, d);
        if (k > 1 || !openStart) t = std::max(t, 0.0f);
        if (k + 1 < n) t = std::min(t, length);
        const eng::Vec3 foot = a + d * t;
        const float apart = glm::length(p - foot);
        if (apart < best.apart) best = {before + t, glm::dot(p - foot, glm::cross(eng::Vec3(0, 1, 0), d)), d, apart};
        before += length;
    }
    return best;
}

}  // namespace drive

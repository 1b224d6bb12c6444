#pragma once
// A window of the walk ahead (the point reached, then the segment's before, start, end and after) moved
// into a lane, as the hero and the runners ride it across junctions: the segment's ends on their
// segments' side vectors, the point reached on the side vector of its own segment.

#include "streets/path_info.h"
#include "streets/street_math.h"

namespace street_math {

struct LanedWindow {
    eng::Vec3 reached, before, start, end, after;
};

// The point reached lies on the segment from its start towards its end, so it takes that segment's side
// vector. Taken from the way the point has come from the start instead, a point reached at (or a hair
// past) the segment's start would have no side vector, or one that rounding turns any way, and stand up
// to a lane's width off the lane. Where an outer point stood in at a dead end coincides with the
// segment's end beside it, that end takes the segment's side vector as well.
inline LanedWindow inLane(const KRX_WalkResult& w, float lane) {
    const eng::Vec3 along = side(unit(w[3] - w[2]));
    auto sideOr = [&](eng::Vec3 from, eng::Vec3 to) {
        const eng::Vec3 d = unit(to - from);
        return d == eng::Vec3(0) ? along : side(d);
    };
    const eng::Vec3 first = sideOr(w[1], w[2]);
    const eng::Vec3 second = sideOr(w[3], w[4]);
    return {w[0] + along * lane, w[1] + first * lane, w[2] + first * lane, w[3] + second * lane, w[4] + second * lane};
}

}  // namespace street_math

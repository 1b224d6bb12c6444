#pragma once
// A window of the walk ahead (the point reached, then the segment's before, start, end and after) moved
// into a lane, as the hero and the runners ride it across junctions: the segment's ends on their
// segments' side vectors, the point reached on the side vector from the segment's start.

#include "streets/path_info.h"
#include "streets/street_math.h"

namespace street_math {

struct LanedWindow {
    eng::Vec3 reached, before, start, end, after;
};

inline LanedWindow inLane(const KRX_WalkResult& w, float lane) {
    const eng::Vec3 first = side(unit(w[2] - w[1]));
    const eng::Vec3 second = side(unit(w[4] - w[3]));
    const eng::Vec3 reached = side(unit(w[0] - w[2]));
    return {w[0] + reached * lane, w[1] + first * lane, w[2] + first * lane, w[3] + second * lane,
            w[4] + second * lane};
}

}  // namespace street_math

/*
 * Turns the offsets of hero and robber into a lane order or a bag lane, touching no game state.
 * Negative offsets lie to the left, and an order with neither flag set means stay.
 */
#include "run/catch_lanes.h"

namespace catching {

namespace {
LaneOrder shiftLeftTo(float destination) {
    LaneOrder o;
    o.left = true;
    o.destination = destination;
    return o;
}
LaneOrder shiftRightTo(float destination) {
    LaneOrder o;
    o.right = true;
    o.destination = destination;
    return o;
}
}  // namespace

LaneOrder laneTowardRobber(float c, float d, float r, float o) {
    if (r == -d) {
        if (o == c || o == d) return shiftLeftTo(-d);
    } else if (r == d) {
        if (o == c || o == -d) return shiftRightTo(d);
    } else if (r == c) {
        if (o == -d) return shiftRightTo(c);
        if (o == d) return shiftLeftTo(c);
    }
    return {};
}

LaneOrder stepAsideFromRobber(float c, float d, float r) {
    if (r == -d) return shiftRightTo(c);
    if (r == d) return shiftLeftTo(c);
    if (r == c) return shiftLeftTo(-d);
    return {};
}

// The bag never lands in the robber's own lane. Robber in the centre, d 2 and hero at -2: -2 is
// below -1, so it lands at 2.
float bagLaneOffset(float c, float d, float r, float o) {
    const float half = d / 2;
    if (r == c) return o < -half ? d : -d;
    if (r < c) return o > -half ? d : c;
    return o < c ? c : -d;
}

}  // namespace catching

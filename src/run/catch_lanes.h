#pragma once
// Lane choices around a catch: the hero steering into the robber's lane, stepping aside when the catch
// starts, and the lane where the bag lands for the next robber. Lanes are compared exactly: the offsets
// are copied, never recomputed.

namespace catching {

struct LaneOrder {
    bool left = false;   // a shift to the left
    bool right = false;  // a shift to the right
    float destination = 0;
    bool any() const { return left || right; }
};

// c the centre offset, d the lane spacing, r the robber's offset, o the hero's.
LaneOrder laneTowardRobber(float c, float d, float r, float o);
LaneOrder stepAsideFromRobber(float c, float d, float r);
float bagLaneOffset(float c, float d, float r, float o);

}  // namespace catching

#pragma once
// What the walks that lay mission items (collectibles, letters) share: a street's pause between two
// fillings, and the lane an item takes on an obstacle.

#include "engine/engine.h"

// Whether a street may take items now, `pause` engine seconds or more after it last took them (a stamp of
// 0: never); a street that takes them starts its pause again.
inline bool krxStreetTakesItemsNow(float& stamp, float pause) {
    const float now = static_cast<float>(eng::Time::time());
    if (stamp != 0 && now - stamp < pause) return false;
    stamp = now;
    return true;
}

// An item laid on an obstacle takes the obstacle's lane: left or right when its offset is past the edge of
// the centre lane, else the centre; `lane` is the distance between two lanes.
inline float krxObstacleLane(float offset, float lane) {
    constexpr float kCentreLaneEdge = 0.2f;
    return offset < -kCentreLaneEdge ? -lane : (offset > kCentreLaneEdge ? lane : 0.0f);
}

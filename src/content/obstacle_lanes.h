#pragma once
// Where an obstacle stands across its street, for the single obstacles and the patterns alike: the
// offset of its outer lanes, and the offset that keeps all of it within them.

// An obstacle's outer lanes lie this share of the way from the street's middle to its edge.
constexpr float kObstacleSpanShare = 0.7f;
// A ball's outer lanes lie this far beyond the movers' outer lanes.
constexpr float kBallLaneExtra = 0.15f;

// The outer lanes' offset for obstacles on a street of this width.
inline float krxObstacleSpan(float streetWidth) {
    return streetWidth * 0.5f * kObstacleSpanShare;
}

// An obstacle of this length at offset `o`, moved in so that none of it passes ±span.
inline float krxKeepWithinSpan(float o, float length, float span) {
    if (o < 0 && o - length / 2 < -span) o = length / 2 - span;
    if (o > 0 && o + length / 2 > span) o = span - length / 2;
    return o;
}

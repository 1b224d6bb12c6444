#pragma once
// How the robber and the surprise runner walk the streets on their own movers: segment by segment on the
// curve through the waypoints, across junctions on the junction curve, holding their lane. The two keep
// their walking state in different places (the robber's is static), so each hands in a view of it; the
// few ways the runner walks differently are switched by `robberRules`.

#include <array>
#include <functional>

#include "engine/engine.h"

class KRX_PathInfo;

struct KRX_RunnerWalk {
    KRX_PathInfo& mover;
    float& dist;           // covered on the current segment or junction curve
    eng::Vec3& prevPos;    // centre-line point of the last frame
    eng::Vec3& curPos;     // centre-line point of this frame
    eng::Vec3& spline;     // the curve point computed this frame
    eng::Vec3& direction;  // unit direction of travel
    eng::Vec3& side;       // unit vector to the right of travel
    eng::Vec3& expected;   // where the model is put: the centre-line point moved into the lane
    float& velocity;       // measured speed of the centre-line point
    std::array<eng::Vec3, 6>& needed;
    int& searchPath;   // street and waypoint from which points beyond the segment are searched
    int& searchPoint;  //
    int& input;        // side chosen for the next street end
    bool& nextAvailable;
    float lane;         // lateral offset, positive to the right of travel
    eng::Object* body;  // the model, placed and turned; may be absent
    bool robberRules;   // speed check, carry-over, look-ahead and junction pace of the robber
};

namespace runner_walk {

// The four control points of the current segment; beyond a street's end the straight neighbour's entry
// stands in, or the segment is extended straight on.
void takeSegmentPoints(KRX_RunnerWalk& w);
// One frame along the segment cur -> next; sets the mover's bTargetReached when the segment ends.
void segmentStep(KRX_RunnerWalk& w, eng::Vec3 cur, eng::Vec3 next, eng::Vec3 prev, eng::Vec3 end);
// Counts a finished segment; true once the street's last segment has ended.
bool countSegment(KRX_RunnerWalk& w);
// At a street end: onto the neighbour on the chosen side, by its junction curve. False when there is none.
bool changeStreet(KRX_RunnerWalk& w, bool refillNeighbours);
// The junction curve's control points, taken on its first frame (the mover is already on the new street).
void takeJunctionPoints(KRX_RunnerWalk& w);
// One frame on the junction curve; clears the mover's bMovingFinishdInPath when the curve ends.
void junctionStep(KRX_RunnerWalk& w, eng::Vec3 cur, eng::Vec3 next, eng::Vec3 prev, eng::Vec3 end);
// One frame on a street: the segment step, and at the street's end the side chosen and the change of
// street. With no way on, the runner waits there (a catch under way goes on as if its fall had ended).
void streetStep(KRX_RunnerWalk& w, const std::function<int()>& chooseSide, bool refillNeighbours);
// One frame on the junction curve, taking its points on the first; true in the frame it ends.
bool curveStep(KRX_RunnerWalk& w, bool& curvePointsTaken);
// One movement tick: the street step while on a street, else the junction curve. True in the frame the
// curve ends, when the runner's list of the new street's objects is due.
bool movementTick(KRX_RunnerWalk& w, bool& curvePointsTaken, const std::function<void()>& streetStepOfRunner);
// One frame of a lane change that takes `duration` seconds on a straight line in time from `from`.
void easeLane(float& lane, float from, float to, float& elapsed, float duration);
// The waypoint at a neighbour's junction: its last waypoint when entered there, else its first.
eng::Vec3 junctionPoint(const KRX_PathInfo& mover, int street, int entry);

}  // namespace runner_walk

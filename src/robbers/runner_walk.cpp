// The street walk shared by the robber and the surprise runner. The centre-line point rides the curve
// through the waypoints; the model stands beside it in its lane. Distances are world units.

#include "robbers/runner_walk.h"

#include "core/ease_function.h"
#include "core/hero.h"
#include "streets/anim_states_cntrler.h"
#include "streets/laned_window.h"
#include "streets/path_info.h"
#include "streets/street_math.h"

namespace {

constexpr float kLookAheadShare = 1.5f;  // the runner looks this many times its distance along the segment
constexpr float kSpeedBandLow = 0.98f;   // the robber's step is corrected outside this share of its speed
constexpr float kSpeedBandHigh = 1.02f;
constexpr float kTurnPace = 1.5f;     // the robber rides a turn this many times its speed
constexpr int kNoWayDuringCatch = 1;  // releases the catch sequence as if the fall had finished

using street_math::distance;
using street_math::inLane;
using street_math::LanedWindow;
using street_math::side;
using street_math::unit;

KRX_WalkResult walkBeyond(KRX_RunnerWalk& w, float distanceAhead) {
    const KRX_WalkResult n = w.mover.PositionBasedGivenDistBw2Points(w.searchPath, w.searchPoint, distanceAhead,
                                                                     w.mover.bTraverseReverse, w.input);
    for (int i = 0; i < 5; ++i) w.needed[i] = n[i];
    return n;
}

// The centre-line point of this frame and the model's place beside it.
void setPoint(KRX_RunnerWalk& w, eng::Vec3 point) {
    w.curPos = w.spline = point;
    w.direction = unit(w.curPos - w.prevPos);
    w.side = side(w.direction);
    w.expected = w.curPos + w.side * w.lane;
}

// The robber keeps its measured speed within 2 % of its wanted speed.
void keepSpeed(KRX_RunnerWalk& w, eng::Vec3 prev, eng::Vec3 cur, eng::Vec3 next, eng::Vec3 end) {
    const float dt = eng::Time::deltaTime();
    w.velocity = distance(w.prevPos, w.curPos) / dt;
    const float speed = w.mover.speed;
    if (kSpeedBandLow * speed < w.velocity && w.velocity < kSpeedBandHigh * speed) return;
    setPoint(w, KRX_Hero::VelocityOptimization(speed, w.prevPos, w.curPos, dt, w.dist, prev, cur, next, end));
}

void place(KRX_RunnerWalk& w, eng::Vec3 at) {
    if (w.body) w.body->transform().setPosition(at);
}

void face(KRX_RunnerWalk& w, eng::Vec3 target) {
    if (w.body) w.body->transform().lookAt(target);
}

}  // namespace

eng::Vec3 runner_walk::junctionPoint(const KRX_PathInfo& mover, int street, int entry) {
    return mover.pointPos[street][entry > 0 ? entry - 1 : 0];
}

void runner_walk::takeSegmentPoints(KRX_RunnerWalk& w) {
    KRX_PathInfo& m = w.mover;
    const int t = m.currentPathIndex;
    const int s = m.nStartPoint;
    const int n = m.pointCount[t];
    const auto& p = m.pointPos[t];
    const bool reverse = m.bTraverseReverse;

    // The neighbour's junction point straight on past one end of the street, or the fallback.
    auto pastEnd = [&](bool atFirstWaypoint, eng::Vec3 fallback) {
        const auto found = m.findPathBasedInput(t, atFirstWaypoint, Side_Straight);
        return found[0] == -1 ? fallback : junctionPoint(m, found[0], found[1]);
    };

    if (!reverse) {
        m._curPos = p[s];
        m._nextPos = p[s + 1];
        w.searchPoint = s + 1;
    } else {
        m._curPos = p[s - 1];
        m._nextPos = p[s - 2];
        w.searchPoint = s - 2;
    }
    w.searchPath = t;
    const eng::Vec3 along = unit(m._nextPos - m._curPos) * distance(m._curPos, m._nextPos);
    if (!reverse) {
        m._prevPos = s > 0 ? p[s - 1] : pastEnd(true, m._curPos - along);
        m._nextToTarPos = s == 0 || s + 2 < n ? p[s + 2] : pastEnd(false, m._nextPos + along);
    } else if (s == n) {
        m._prevPos = pastEnd(false, m._curPos - along);
        m._nextToTarPos = p[s - 3];
    } else {
        m._prevPos = p[s];
        // From the segment 2 -> 1 on, the neighbour's junction point stands in for waypoint 0.
        m._nextToTarPos = s >= 4 ? p[s - 3] : pastEnd(true, m._nextPos + along);
    }
}

void runner_walk::segmentStep(KRX_RunnerWalk& w, eng::Vec3 cur, eng::Vec3 next, eng::Vec3 prev, eng::Vec3 end) {
    KRX_PathInfo& m = w.mover;
    w.dist += m.speed * eng::Time::deltaTime();
    w.prevPos = w.curPos;
    const float segment = distance(cur, next);

    if (segment < w.dist) {
        // Past the segment's end in this frame: the point lies on the next segment (or street).
        w.dist -= segment;
        const KRX_WalkResult n = walkBeyond(w, w.dist);
        if (w.robberRules) w.dist = distance(n[0], n[2]);
        setPoint(w, KRX_PathInfo::CurvePoints(n[1], n[2], n[3], n[4], w.dist));
        if (w.robberRules) keepSpeed(w, n[1], n[2], n[3], n[4]);
        m.fDistFrmStrtPnt += distance(w.curPos, w.prevPos);
        place(w, w.expected);
        m.bTargetReached = true;
        return;
    }

    setPoint(w, KRX_PathInfo::CurvePoints(prev, cur, next, end, w.dist));
    if (w.robberRules) keepSpeed(w, prev, cur, next, end);
    m.fDistFrmStrtPnt += distance(w.curPos, w.prevPos);
    place(w, w.expected);

    const float ahead = kLookAheadShare * w.dist;
    if (segment > ahead) {
        face(w, KRX_PathInfo::CurvePoints(prev, cur, next, end, ahead) + w.side * w.lane);
    } else if (w.robberRules) {
        const KRX_WalkResult n = walkBeyond(w, ahead - segment);
        face(w, KRX_PathInfo::CurvePoints(n[1], n[2], n[3], n[4], distance(n[0], n[2])) +
                    side(unit(n[0] - n[1])) * w.lane);
    } else {
        face(w, KRX_PathInfo::CurvePoints(prev, cur, next, end, segment) + w.side * w.lane);
    }
}

bool runner_walk::countSegment(KRX_RunnerWalk& w) {
    KRX_PathInfo& m = w.mover;
    if (m.bTargetReached) {
        m.bTargetReached = false;
        ++m.noOfTargetReached;
        const int step = m.bTraverseReverse ? -1 : 1;
        m.nStartPoint += step;
        m.currentPoint += step;
        if (m.noOfTargetReached >= m.pointCount[m.currentPathIndex] - 1) m.bTotalTarReached = true;
    }
    return m.bTotalTarReached;
}

bool runner_walk::changeStreet(KRX_RunnerWalk& w, bool refillNeighbours) {
    KRX_PathInfo& m = w.mover;
    const int t = m.currentPathIndex;
    const int c = m.currentPoint;
    const int n = m.pointCount[t];
    const bool reverse = m.bTraverseReverse;
    if (refillNeighbours) {
        m.nAdjpathToCurPath.clear();
        for (int sideIndex : {Side_Straight, Side_Left, Side_Right})
            m.nAdjpathToCurPath.push_back(m.getAdjPathID(t, reverse, sideIndex));
    }
    m.prevPathIndex = t;
    m.bTravRevFrPrevPath = reverse;
    m.prevPathID_LastPointID[0] = {t, reverse ? c - 1 : c};
    m.prevPathID_BeforeLastPointID[0] = {t, reverse ? c : c - 1};
    const eng::Vec3 beforeLast = m.pointPos[t][reverse ? 1 : n - 2];
    const eng::Vec3 last = m.pointPos[t][reverse ? 0 : n - 1];
    w.nextAvailable = m.findNearstPath(t, beforeLast, last, w.input);
    if (w.nextAvailable) m.bMovingFinishdInPath = true;
    w.input = Side_Straight;
    return w.nextAvailable;
}

void runner_walk::takeJunctionPoints(KRX_RunnerWalk& w) {
    KRX_PathInfo& m = w.mover;
    const auto& p = m.pointPos[m.currentPathIndex];
    const int c = m.currentPoint;
    if (!m.bTraverseReverse) {
        m._nextPos = p[c];
        m._nextToTarPos = p[c + 1];
        w.searchPoint = c;
    } else {
        m._nextPos = p[c - 1];
        m._nextToTarPos = p[c - 2];
        w.searchPoint = c - 1;
    }
    w.searchPath = m.currentPathIndex;
    const auto& before = m.prevPathID_BeforeLastPointID[0];
    const auto& last = m.prevPathID_LastPointID[0];
    m._prevPos = m.pointPos[before[0]][before[1]];
    m._curPos = m.pointPos[last[0]][last[1]];
}

void runner_walk::junctionStep(KRX_RunnerWalk& w, eng::Vec3 cur, eng::Vec3 next, eng::Vec3 prev, eng::Vec3 end) {
    KRX_PathInfo& m = w.mover;
    const bool straightOn = !m.nAdjpathToCurPath.empty() && m.currentPathIndex == m.nAdjpathToCurPath[0];
    const float pace = w.robberRules && !straightOn ? kTurnPace : 1.0f;
    w.dist += pace * m.speed * eng::Time::deltaTime();

    const eng::Vec3 a = side(unit(cur - prev)) * w.lane;
    const eng::Vec3 b = side(unit(end - next)) * w.lane;
    const eng::Vec3 prevL = prev + a, curL = cur + a, nextL = next + b, endL = end + b;
    w.prevPos = w.curPos;
    const float laneGap = distance(curL, nextL);

    if (laneGap < w.dist) {
        // The curve ends in this frame: on into the new street's first segment. The runner stands in its lane
        // straight across that segment from the centre-line point, as it does on the street from the next
        // frame on. A curve through the segment's ends moved into the lane each on its own side vector would
        // put it off that point in an outer lane, to fall back in the next frame.
        const KRX_WalkResult n = walkBeyond(w, w.dist - laneGap);
        w.dist = distance(n[0], n[2]);
        w.curPos = w.spline = KRX_Hero::MovingInBtwPathsUsingEqualDist(n[1], n[2], n[3], n[4], w.dist);
        w.expected = w.curPos + side(unit(n[3] - n[2])) * w.lane;
        place(w, w.expected);
        m.bMovingFinishdInPath = false;
        if (!w.robberRules) {
            const LanedWindow l = inLane(n, w.lane);
            face(w,
                 KRX_Hero::MovingInBtwPathsUsingEqualDist(l.before, l.start, l.end, l.after, distance(l.start, l.end)));
        }
        return;
    }

    // The centre-line point at the same share of the unshifted chord.
    const float chord = distance(cur, next);
    const float along = laneGap > 0 ? chord * w.dist / laneGap : w.dist;
    w.curPos = w.spline = KRX_Hero::MovingInBtwPathsUsingEqualDist(prev, cur, next, end, along);
    w.expected = KRX_Hero::MovingInBtwPathsUsingEqualDist(prevL, curL, nextL, endL, w.dist);
    place(w, w.expected);

    const float ahead = kLookAheadShare * w.dist;
    if (laneGap > ahead) {
        face(w, KRX_Hero::MovingInBtwPathsUsingEqualDist(prevL, curL, nextL, endL, ahead));
    } else {
        const LanedWindow l = inLane(walkBeyond(w, ahead - laneGap), w.lane);
        face(w, KRX_Hero::MovingInBtwPathsUsingEqualDist(l.before, l.start, l.end, l.after, distance(l.start, l.end)));
    }
}

void runner_walk::streetStep(KRX_RunnerWalk& w, const std::function<int()>& chooseSide, bool refillNeighbours) {
    KRX_PathInfo& m = w.mover;
    if (!m.bTotalTarReached) {
        takeSegmentPoints(w);
        segmentStep(w, m._curPos, m._nextPos, m._prevPos, m._nextToTarPos);
        countSegment(w);
    }
    if (!m.bTotalTarReached) return;
    w.input = chooseSide();
    if (changeStreet(w, refillNeighbours)) return;
    if (KRX_Hero::bLevelUp)
        KRX_AnimStatesCntrler::nGameOverAnimFinshd = kNoWayDuringCatch;
    else
        eng::logInfo("Next path not found");
}

bool runner_walk::curveStep(KRX_RunnerWalk& w, bool& curvePointsTaken) {
    KRX_PathInfo& m = w.mover;
    if (!curvePointsTaken) {
        takeJunctionPoints(w);
        curvePointsTaken = true;
    }
    junctionStep(w, m._curPos, m._nextPos, m._prevPos, m._nextToTarPos);
    if (m.bMovingFinishdInPath) return false;
    curvePointsTaken = false;
    return true;
}

bool runner_walk::movementTick(KRX_RunnerWalk& w, bool& curvePointsTaken,
                               const std::function<void()>& streetStepOfRunner) {
    if (w.mover.bMovingFinishdInPath) return curveStep(w, curvePointsTaken);
    streetStepOfRunner();
    return false;
}

void runner_walk::easeLane(float& lane, float from, float to, float& elapsed, float duration) {
    if (lane == to) return;
    lane = KRX_EaseFunction::Linear_ease(elapsed, from, to, duration);
    elapsed += eng::Time::deltaTime();
    if (elapsed >= duration) {
        elapsed = 0;
        lane = to;
    }
}

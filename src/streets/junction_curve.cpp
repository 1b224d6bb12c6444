// The curve across a junction, from the old street's last waypoint to the new street's entry, with the
// lane offset carried over: the hero keeps his lane on the side vectors of the two streets' end segments.

#include "core/hero.h"
#include "streets/hero_motion_steps.h"
#include "streets/path_info.h"
#include "streets/street_math.h"

namespace {

constexpr float kStraightPace = 1.0f;  // along the curve, times the hero's speed
constexpr float kTurnPace = 1.5f;
constexpr float kLookAheadShare = 1.5f;

// A window of the walk with each point moved into the lane: the segment's two ends on their segment's
// side vector, the point reached on the side vector from the segment's start.
KRX_WalkResult inLane(const KRX_WalkResult& w, float offset) {
    const eng::Vec3 firstSide = street_math::side(street_math::unit(w[2] - w[1]));
    const eng::Vec3 secondSide = street_math::side(street_math::unit(w[4] - w[3]));
    const eng::Vec3 reachedSide = street_math::side(street_math::unit(w[0] - w[2]));
    return {w[0] + reachedSide * offset, w[1] + firstSide * offset, w[2] + firstSide * offset,
            w[3] + secondSide * offset, w[4] + secondSide * offset};
}

}  // namespace

bool KRX_Hero::MovingInBetweenPath(eng::Vec3 curpos, eng::Vec3 nextpos, eng::Vec3 prevpos, eng::Vec3 endpos) {
    KRX_PathInfo& mover = *PlayerObj;
    const float dt = eng::Time::deltaTime();
    const bool straightOn = !mover.nAdjpathToCurPath.empty() && mover.currentPathIndex == mover.nAdjpathToCurPath[0];
    fDistBw2Points += (straightOn ? kStraightPace : kTurnPace) * mover.speed * dt;

    const float off = offset_Laneoffset;
    const eng::Vec3 oldSide = street_math::side(street_math::unit(curpos - prevpos));
    const eng::Vec3 newSide = street_math::side(street_math::unit(endpos - nextpos));
    const eng::Vec3 p = prevpos + oldSide * off, c = curpos + oldSide * off;
    const eng::Vec3 n = nextpos + newSide * off, e = endpos + newSide * off;
    crossProductVal = newSide;
    playerbeforePrevPos = PlayerprevPos;
    PlayerprevPos = PlayerCurPos;
    const float laneGap = street_math::distance(c, n);

    auto moveTo = [&](eng::Vec3 q) {
        nextExpectedPos = q;
        fCurVelocity = hero_motion::moveHeroTo(*this, q) / dt;
    };

    if (laneGap < fDistBw2Points) {
        // The curve ends in this frame: on into the new street's first segment.
        const KRX_WalkResult w = hero_motion::windowBeyondSegment(*this, fDistBw2Points - laneGap);
        fDistBw2Points = street_math::distance(w[0], w[2]);
        const KRX_WalkResult lane = inLane(w, off);
        PlayerCurPos = animPointVec_Spline = MovingInBtwPathsUsingEqualDist(w[1], w[2], w[3], w[4], fDistBw2Points);
        moveTo(MovingInBtwPathsUsingEqualDist(lane[1], lane[2], lane[3], lane[4],
                                              street_math::distance(lane[0], lane[2])));
        mover.bMovingFinishdInPath = false;
        return false;
    }

    // The centre-line point at the same share of the unshifted gap.
    const float gap = street_math::distance(curpos, nextpos);
    const float along = laneGap > 0 ? gap * fDistBw2Points / laneGap : fDistBw2Points;
    PlayerCurPos = animPointVec_Spline = MovingInBtwPathsUsingEqualDist(prevpos, curpos, nextpos, endpos, along);
    moveTo(MovingInBtwPathsUsingEqualDist(p, c, n, e, fDistBw2Points));

    const float ahead = kLookAheadShare * fDistBw2Points;
    eng::Vec3 lookAt;
    if (laneGap > ahead) {
        lookAt = MovingInBtwPathsUsingEqualDist(p, c, n, e, ahead);
    } else {
        const KRX_WalkResult lane = inLane(hero_motion::windowBeyondSegment(*this, ahead - laneGap), off);
        lookAt =
            MovingInBtwPathsUsingEqualDist(lane[1], lane[2], lane[3], lane[4], street_math::distance(lane[0], lane[2]));
    }
    if (player) player->transform().lookAt(lookAt);
    return false;
}

// The curve across a junction, from the old street's last waypoint to the new street's entry, with the
// lane offset carried over: the hero keeps his lane on the side vectors of the two streets' end segments.

#include "core/hero.h"
#include "streets/hero_motion_steps.h"
#include "streets/laned_window.h"
#include "streets/path_info.h"
#include "streets/street_math.h"

namespace {

constexpr float kStraightPace = 1.0f;  // along the curve, times the hero's speed
constexpr float kTurnPace = 1.5f;
constexpr float kLookAheadShare = 1.5f;

using street_math::LanedWindow;

void moveModelTo(KRX_Hero& hero, eng::Vec3 q, float dt) {
    hero.nextExpectedPos = q;
    hero.fCurVelocity = hero_motion::moveHeroTo(hero, q) / dt;
}

// The point reached in the new street's first segment, on the centre line and in the hero's lane.
eng::Vec3 enteredPoint(const LanedWindow& l) {
    return KRX_Hero::MovingInBtwPathsUsingEqualDist(l.before, l.start, l.end, l.after,
                                                    street_math::distance(l.reached, l.start));
}

// The curve ends in this frame: on into the new street's first segment, `beyond` past its start. The hero
// stands in his lane straight across that segment from the centre-line point, as he does in every frame of
// the street from the next one on. A curve through the segment's ends moved into the lane each on its own
// side vector would put him up to a step off that point, to fall back in the next frame.
void leaveCurve(KRX_Hero& hero, float beyond, float lane, float dt) {
    const KRX_WalkResult w = hero_motion::windowIntoEnteredStreet(hero, beyond);
    hero.fDistBw2Points = street_math::distance(w[0], w[2]);
    hero.PlayerCurPos = hero.animPointVec_Spline =
        KRX_Hero::MovingInBtwPathsUsingEqualDist(w[1], w[2], w[3], w[4], hero.fDistBw2Points);
    moveModelTo(hero, hero.PlayerCurPos + street_math::side(street_math::unit(w[3] - w[2])) * lane, dt);
    hero.PlayerObj->bMovingFinishdInPath = false;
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

    if (laneGap < fDistBw2Points) {
        leaveCurve(*this, fDistBw2Points - laneGap, off, dt);
        return false;
    }

    // The centre-line point at the same share of the unshifted gap.
    const float gap = street_math::distance(curpos, nextpos);
    const float along = laneGap > 0 ? gap * fDistBw2Points / laneGap : fDistBw2Points;
    PlayerCurPos = animPointVec_Spline = MovingInBtwPathsUsingEqualDist(prevpos, curpos, nextpos, endpos, along);
    moveModelTo(*this, MovingInBtwPathsUsingEqualDist(p, c, n, e, fDistBw2Points), dt);

    // He looks ahead along the curve, or past its end into the new street.
    const float ahead = kLookAheadShare * fDistBw2Points;
    const eng::Vec3 lookAt =
        laneGap > ahead
            ? MovingInBtwPathsUsingEqualDist(p, c, n, e, ahead)
            : enteredPoint(street_math::inLane(hero_motion::windowIntoEnteredStreet(*this, ahead - laneGap), off));
    if (player) player->transform().lookAt(lookAt);
    return false;
}

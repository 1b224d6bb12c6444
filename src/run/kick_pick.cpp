/*
 * Turns the distance to a ball or bottle into the decision of one frame. Both functions read and
 * move static flags of HeroRunFlags, so a result depends on what earlier calls left there. A kick
 * goes from armed to started to released, a pick from selected to taken or dropped, and the caller
 * acts on the returned struct.
 */
#include "run/kick_pick.h"

namespace kickpick {

namespace {
constexpr float kReleaseWithin = 0.05f;
constexpr float kPickFrom = 0.2f;
constexpr float kPickTo = 1.0f;
}  // namespace

KickStep kickStep(float d, bool kickPlaying) {
    using F = HeroRunFlags;
    KickStep s;
    if (F::bKickAnimCanEnable) {
        s.start = aim::kickStartFor(d);
        if (s.start != aim::KickStart::Wait) {
            // Clearing both flags keeps a started kick from starting again and its ball from being
            // pushed aside once d turns negative.
            F::bKickAnimCanEnable = false;
            F::bKickobjCanMove = false;
        }
    }
    if (!F::bkickObjFly && d < kReleaseWithin && kickPlaying) {
        s.release = true;
        F::bkickObjFly = true;
        F::bKickWithinAnimRange = false;
    } else if (d < 0 && F::bKickobjCanMove && !F::bKickAnimCanEnable && !F::bkickObjFly) {
        s.push = true;
        F::bKickObjMoving = true;
        F::bKickWithinAnimRange = false;
    }
    return s;
}

PickFrame pickStep(HeroRunFlags& flags, float d, bool pickPlaying, bool jumping, double now) {
    using F = HeroRunFlags;
    PickFrame p;
    if (!F::bThrwObjPicked && !F::bPickObjSelected && d > kPickFrom && d < kPickTo) {
        p.startPick = true;
        F::bPickObjSelected = true;
        flags.dPickobjSelectdTime = now;
    }
    // Tested before the drop below: a selected bottle at d = -0.01 is still taken while the clip
    // plays, and dropped if it does not.
    if (pickPlaying && d < kReleaseWithin && !F::bThrwObjPicked && F::bPickObjSelected) {
        p.then = PickStep::Take;
        F::bThrwObjPicked = true;
        F::bPickObjSelected = false;
        F::bPickdObjCanThrow = false;
    } else if (d < 0 && !F::bThrowObjMoving && !F::bPickObjSelected && !jumping) {
        p.then = PickStep::Knock;
        F::bThrowObjMoving = true;
    } else if (d < 0 && F::bPickObjSelected && !F::bThrwObjPicked) {
        p.then = PickStep::Drop;
        F::bPickObjSelected = false;
    }
    return p;
}

}  // namespace kickpick

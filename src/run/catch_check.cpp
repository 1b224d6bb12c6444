#include "run/catch_check.h"

#include <algorithm>

#include "content/collision_based_anim_type.h"
#include "run/action_state_ai.h"
#include "streets/human_animation_types.h"

namespace catching {

namespace {
constexpr float kMinTiredEnergy = 0.02f;   // a tired robber's energy goes no lower
constexpr float kInReachDrainFactor = 2;   // within reach he tires at twice his drain rate
constexpr float kSpeedBlend = 0.9f;        // of the robber's own speed kept each close frame
constexpr float kDrawLevelFactor = 0.75f;  // of the hero's speed while he draws level
constexpr float kHitSlowdown = 0.85f;      // of the robber's speed kept as the hit starts
constexpr float kKeepAheadLead = 0.2f;     // world units: a smaller lead pushes the robber on
constexpr float kKeepAheadBoost = 0.8f;    // above the hero's speed
constexpr float kCurveSameLane = 0.25f;    // the same push on a junction curve, within this distance
constexpr float kCurveOtherLane = 0.35f;
constexpr float kEmptyStreetMinDist = 1.5f;  // into an empty street before the hit may start
constexpr float kReachCloseSeconds = 0.1f;   // a robber nearer than the hit's reach makes it up in this time

constexpr float kMinIntoStreet = 1.5f;
constexpr float kMinToStreetEnd = 5.0f;
constexpr float kBlockingAhead = 8.0f;
constexpr float kNearEdgeDivisor = 1.5f;

bool heroBusyCatching(int heroAnimState) {
    return heroAnimState == Human_Anim_LevelUp || heroAnimState == Human_Anim_Walking;
}

// An object's distance counted from where the hero entered the street.
float inTravelDirection(const KRX_ObjInfo& o, float streetLength, bool reverse) {
    return reverse ? streetLength - o.fDistFrmStrtPnt : o.fDistFrmStrtPnt;
}

bool blocksTheCatch(const KRX_ObjInfo& o) {
    return o.objType != Collision_Type_Throw && o.objType != Collision_Type_Kick &&
           o.objType != Collision_Type_SpcialObj;
}

bool onTheRobbersStreet(const CatchFrame& f) {
    return f.sameStreetAndDirection && f.bothIntoTheirStreet;
}

// Within reach the robber tires; at the tiring floor he stays there.
void tireRobber(const CatchFrame& f, CatchDecision& d) {
    d.catchState = ActionState_WaitingToDie;
    if (d.robberEnergy <= kMinTiredEnergy) {
        d.robberEnergy = kMinTiredEnergy;
    } else {
        d.robberEnergy += f.frameTime * (-kInReachDrainFactor * f.robberDrainPerSecond);
    }
    d.robberTired = true;
}

// Close by, the robber's speed eases toward the hero's; with free road the hero steers in, draws level
// while still beyond the inner radius and starts the catching hit inside it.
void closeIn(const CatchFrame& f, const std::function<bool()>& roadFree, CatchDecision& d) {
    const bool close = f.lead < kInnerRadius || f.distance < kInnerRadius || f.heroStreetEmpty;
    if (!close) return;
    d.robberSpeed = kSpeedBlend * d.robberSpeed + (1 - kSpeedBlend) * f.heroSpeed;
    const bool emptyAndInto = f.heroStreetEmpty && f.heroDistIntoStreet > kEmptyStreetMinDist;
    if (!emptyAndInto && !roadFree()) return;
    d.steerToRobber = true;
    if (f.distance > kInnerRadius) {
        d.robberSpeed = f.heroSpeed * kDrawLevelFactor;
        d.robberEnergy = 0;
    } else {
        d.startCatchHit = true;
        d.catchState = ActionState_Died;
        d.robberSpeed *= kHitSlowdown;
    }
}

void reachForRobber(const CatchFrame& f, const std::function<bool()>& roadFree, CatchDecision& d) {
    if (d.catchState == ActionState_Died || d.levelUp || !onTheRobbersStreet(f) || heroBusyCatching(f.heroAnimState))
        return;
    const bool withinReach =
        d.catchState == ActionState_WaitingToDie || f.distance < kOuterRadius || f.lead < kOuterRadius;
    if (!withinReach) return;
    tireRobber(f, d);
    closeIn(f, roadFree, d);
}

// The catching hit has started and not yet landed; false in the frame it starts.
bool hitPlaying(const CatchDecision& d) {
    return d.catchState == ActionState_Died && !d.levelUp && !d.startCatchHit;
}

// Keep the robber ahead of a hero who is not catching him. The hit counts even once a lane shift's end
// has put the hero's state back to running: a robber pushed on then would run up through the hero's back.
void keepRobberAhead(const CatchFrame& f, CatchDecision& d) {
    if (d.startCatchHit || hitPlaying(d) || heroBusyCatching(f.heroAnimState)) return;
    if (onTheRobbersStreet(f)) {
        if (f.lead < kKeepAheadLead) d.robberSpeed = f.heroSpeed + kKeepAheadBoost;
    } else if (f.heroOnJunctionCurve) {
        const float limit = f.sameLane ? kCurveSameLane : kCurveOtherLane;
        if (f.distance < limit) d.robberSpeed = f.heroSpeed + kKeepAheadBoost;
    }
}

// While the hit plays the robber ahead keeps his slowed pace, but never lets the hero come nearer than the
// hit's reach: nearer, he runs on at the hero's speed and makes the shortfall up, so the hero's run is the
// same and the two bodies never run into each other. A robber the hero has passed is not pushed on.
void keepHitReach(const CatchFrame& f, CatchDecision& d) {
    if (!hitPlaying(d) || !onTheRobbersStreet(f) || f.lead <= 0) return;
    d.robberSpeed = std::max(f.robberHitPace, f.heroSpeed + (kHitReach - f.distance) / kReachCloseSeconds);
}

void escapeBeyondReach(const CatchFrame& f, CatchDecision& d) {
    if (d.catchState != ActionState_None && f.distance > kEscapeDistance) {
        d.levelUp = false;
        d.catchState = ActionState_None;
    }
}

}  // namespace

CatchDecision checkCatch(const CatchFrame& f, const std::function<bool()>& roadFree) {
    CatchDecision d;
    d.catchState = f.catchState;
    d.levelUp = f.levelUp;
    d.robberSpeed = f.robberSpeed;
    d.robberEnergy = f.robberEnergy;
    if (f.challengeMission) return d;
    reachForRobber(f, roadFree, d);
    keepHitReach(f, d);
    keepRobberAhead(f, d);
    escapeBeyondReach(f, d);
    return d;
}

bool catchHitRoadIsFree(const std::vector<KRX_ObjInfo>& streetObjects, float heroDist, float streetLength, bool reverse,
                        bool bystanderBlocks) {
    const float h = heroDist;
    if (h < kMinIntoStreet || streetLength - h < kMinToStreetEnd) return false;
    if (bystanderBlocks) return false;

    // The nearest blocking object ahead.
    const KRX_ObjInfo* ahead = nullptr;
    for (const KRX_ObjInfo& o : streetObjects) {
        const float at = inTravelDirection(o, streetLength, reverse);
        if (at > h && blocksTheCatch(o) && (!ahead || at < inTravelDirection(*ahead, streetLength, reverse))) {
            ahead = &o;
        }
    }
    if (ahead &&
        inTravelDirection(*ahead, streetLength, reverse) - ahead->fWidth / kNearEdgeDivisor - h <= kBlockingAhead) {
        return false;
    }

    // The look-back: the nearest object behind the hero, measured from the street's first waypoint.
    const float from = reverse ? streetLength - h : h;
    const KRX_ObjInfo* behind = nullptr;
    for (const KRX_ObjInfo& o : streetObjects) {
        const float d = o.fDistFrmStrtPnt;
        const bool isBehind = reverse ? d > from : d < from;
        if (!isBehind) continue;
        if (!behind || (reverse ? d < behind->fDistFrmStrtPnt : d > behind->fDistFrmStrtPnt)) behind = &o;
    }
    if (!behind) return true;
    return behind->fDistFrmStrtPnt - behind->fWidth / kNearEdgeDivisor >= streetLength - (h - 1);
}

RunOn levelUpRunOn(bool robberFallDone, float distance, float directionDot, float secondsSinceStart) {
    constexpr float kDrawnLevelDot = 0.35f;
    constexpr float kWalkOnDot = 0.15f;
    constexpr float kRunOnSeconds = 5.0f;  // fLevelUpAnimTotTime
    if (robberFallDone &&
        (distance < kOuterRadius || directionDot <= kDrawnLevelDot || secondsSinceStart > kRunOnSeconds)) {
        return RunOn::End;
    }
    return directionDot > kWalkOnDot ? RunOn::WalkOn : RunOn::Stand;
}

}  // namespace catching

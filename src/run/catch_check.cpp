#include "run/catch_check.h"

#include "content/collision_based_anim_type.h"
#include "run/action_state_ai.h"
#include "streets/human_animation_types.h"

namespace catching {

namespace {
constexpr float kMinTiredEnergy = 0.02f;
constexpr float kSpeedBlend = 0.9f;
constexpr float kDrawLevelFactor = 0.75f;
constexpr float kHitSlowdown = 0.85f;
constexpr float kKeepAheadLead = 0.2f;
constexpr float kKeepAheadBoost = 0.8f;
constexpr float kCurveSameLane = 0.25f;
constexpr float kCurveOtherLane = 0.35f;
constexpr float kEmptyStreetMinDist = 1.5f;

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
}  // namespace

CatchDecision checkCatch(const CatchFrame& f, const std::function<bool()>& roadFree) {
    CatchDecision d;
    d.catchState = f.catchState;
    d.levelUp = f.levelUp;
    d.robberSpeed = f.robberSpeed;
    d.robberEnergy = f.robberEnergy;
    if (f.challengeMission) return d;

    const bool onTheRobbersStreet = f.sameStreetAndDirection && f.bothIntoTheirStreet;
    if (d.catchState != ActionState_Died && !d.levelUp && onTheRobbersStreet && !heroBusyCatching(f.heroAnimState)) {
        const bool withinReach =
            d.catchState == ActionState_WaitingToDie || f.distance < kOuterRadius || f.lead < kOuterRadius;
        if (withinReach) {
            d.catchState = ActionState_WaitingToDie;
            if (d.robberEnergy <= kMinTiredEnergy) {
                d.robberEnergy = kMinTiredEnergy;
            } else {
                d.robberEnergy += f.frameTime * (-2 * f.robberDrainPerSecond);
            }
            d.robberTired = true;

            const bool close = f.lead < kInnerRadius || f.distance < kInnerRadius || f.heroStreetEmpty;
            if (close) d.robberSpeed = kSpeedBlend * d.robberSpeed + (1 - kSpeedBlend) * f.heroSpeed;
            const bool emptyAndInto = f.heroStreetEmpty && f.heroDistIntoStreet > kEmptyStreetMinDist;
            if (close && (emptyAndInto || roadFree())) {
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
        }
    }

    // Keep the robber ahead of a hero who has not begun the hit this frame.
    if (!d.startCatchHit && !heroBusyCatching(f.heroAnimState)) {
        if (onTheRobbersStreet) {
            if (f.lead < kKeepAheadLead) d.robberSpeed = f.heroSpeed + kKeepAheadBoost;
        } else if (f.heroOnJunctionCurve) {
            const float limit = f.sameLane ? kCurveSameLane : kCurveOtherLane;
            if (f.distance < limit) d.robberSpeed = f.heroSpeed + kKeepAheadBoost;
        }
    }

    if (d.catchState != ActionState_None && f.distance > kEscapeDistance) {
        d.levelUp = false;
        d.catchState = ActionState_None;
    }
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

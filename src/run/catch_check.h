#pragma once
// The catch as the run loop checks it each frame: within reach the robber tires and slows, close and
// with free road ahead the catching hit starts, while it plays the robber stays an arm's length ahead,
// too far and he escapes. Also whether the road ahead is free enough for the catching hit. Inputs are
// what the hero and the robber show this frame; the caller applies the decision to the scene.

#include <functional>
#include <vector>

#include "content/obj_info.h"

namespace catching {

constexpr float kOuterRadius = 0.75f;
constexpr float kInnerRadius = 0.5f;
constexpr float kEscapeDistance = 2 * kOuterRadius;
constexpr float kHitReach = 0.3f;  // straight, hero to robber, while the hit plays: nearer, the two bodies meet

struct CatchFrame {
    int catchState = 0;  // ActionState_AI
    bool levelUp = false;
    bool challengeMission = false;
    bool sameStreetAndDirection = false;
    bool bothIntoTheirStreet = false;  // both distances from the street start non-zero
    int heroAnimState = 0;
    float distance = 0;  // straight, hero to robber
    float lead = 0;      // robber's distance from the street start minus the hero's
    bool heroStreetEmpty = false;
    float heroDistIntoStreet = 0;
    bool heroOnJunctionCurve = false;
    bool sameLane = false;
    float heroSpeed = 0;
    float robberSpeed = 0;
    float robberEnergy = 0;
    float robberDrainPerSecond = 0;
    float frameTime = 0;
    float robberHitPace = 0;  // the robber's speed as the catching hit started
};

struct CatchDecision {
    int catchState = 0;
    bool levelUp = false;
    float robberSpeed = 0;
    float robberEnergy = 0;
    bool robberTired = false;    // the energy changed: copy it to the HUD and the meter's start value
    bool steerToRobber = false;  // into the robber's lane
    bool startCatchHit = false;  // Human_Anim_LevelUp and its hit on layer 1; bombs and traps leave the street
};

// roadFree is asked only when it matters (close, on a street with objects).
CatchDecision checkCatch(const CatchFrame& f, const std::function<bool()>& roadFree);

// Whether the catching hit may start: the hero is 1.5 into the street and 5 from its end, no standing
// bystander blocks, the next blocking object ahead is more than 8 away, and the object found behind him
// passes the look-back test. streetObjects: the records placed on the hero's street.
bool catchHitRoadIsFree(const std::vector<KRX_ObjInfo>& streetObjects, float heroDist, float streetLength, bool reverse,
                        bool bystanderBlocks);

// The run-on after the catching hit, once a frame while the catch screen is not up and the continue tap
// not given: it ends once the robber's fall has finished and the hero is close, has drawn level (the
// directions' dot product 0.35 or less) or 5 s have passed; until then the hero walks on while the dot
// product is above 0.15.
enum class RunOn { End, WalkOn, Stand };
RunOn levelUpRunOn(bool robberFallDone, float distance, float directionDot, float secondsSinceStart);

}  // namespace catching

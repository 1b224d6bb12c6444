/*
 * Holds the failure stop's fixed choices as functions of their arguments: a code's clip name,
 * whether a level is lost, and the end gate's place. A gate that cannot be placed yet comes back
 * with its defaults, so placeable must be read before the distances.
 */
#include "run/failure_stop.h"

#include "core/constants.h"
#include "run/contact_rules.h"

namespace failure {

namespace {
constexpr int kFirstLosingLevel = 3;
constexpr int kLastLosingLevel = 4;
constexpr float kMinIntoStreet = 0.5f;
constexpr float kMinStreetLength = 10.0f;
constexpr float kGateLane = 0.4f;
constexpr float kTurnFrom = 0.5f;
}  // namespace

std::string stopAnimation(int code) {
    switch (code) {
        case contact::kRunToStop:
            return "RunToStop";
        case contact::kSpinDeath:
            return "360SpinDeath";
        case contact::kFallBack:
            return "FallBack";
        default:
            return {};
    }
}

bool failureLosesMission(bool missionMode, bool dailyChallenge, int missionId) {
    return missionMode && !dailyChallenge && missionId >= kFirstLosingLevel && missionId <= kLastLosingLevel;
}

GatePlace endGatePlace(float heroDist, int placementStep, float streetLength, bool reverse, bool tutorialLevel) {
    GatePlace g;
    // A street of exactly 10 is still too short.
    if (heroDist < kMinIntoStreet || placementStep != 0 || !(streetLength > kMinStreetLength)) return g;
    g.placeable = true;
    float d = tutorialLevel ? streetLength - 1 : static_cast<float>(KRX_Constants::nDistBtwHero_MissionEndGate);
    if (reverse) {
        // Distances count from the first waypoint, so reverse travel mirrors them. With a street
        // of 100 and a gate distance of 17, forwards gives 17 turned from 16.5, and reverse gives
        // 83 turned from 83.5.
        d = streetLength - d;
        g.dist = d;
        g.lane = -kGateLane;
        g.behindDist = d + kTurnFrom;
    } else {
        g.dist = d;
        g.lane = kGateLane;
        g.behindDist = d - kTurnFrom;
    }
    return g;
}

}  // namespace failure

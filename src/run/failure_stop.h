#pragma once
// The failure stop's choices: the animation a failure plays, which levels lose the mission with it, and
// where the end gate closes the street of a lost mission.

#include <string>

namespace failure {

// The named animation a failure code plays ("RunToStop", "360SpinDeath", "FallBack"), or empty when the
// crash state (5) is set instead.
std::string stopAnimation(int code);

// Mission levels 3 and 4 (not a daily challenge) are lost with any failure: they close with the end gate.
bool failureLosesMission(bool missionMode, bool dailyChallenge, int missionId);

struct GatePlace {
    bool placeable = false;  // else the movement step tries again next frame
    float dist = 0;          // from the street's first waypoint
    float lane = 0;          // offset in the street's own direction
    float behindDist = 0;    // the point the gate is turned from
};

// The end gate stands 17 into the street in the hero's direction (1 before its end in tutorial levels),
// on the lane right of his direction: +0.4 travelling forwards, -0.4 in reverse.
GatePlace endGatePlace(float heroDist, int placementStep, float streetLength, bool reverse, bool tutorialLevel);

}  // namespace failure

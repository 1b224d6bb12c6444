/*
 * Answers the hand-over's questions from arguments alone and keeps no state, so the flight's t,
 * the robber number and the pick-up phase must be held by the caller. A flight feeds t through
 * advanceBagFlight and then curvePoint. Random draws come in through a callback.
 */
#include "run/bag_hand_over.h"

namespace handover {

namespace {
constexpr float kBagReach = 1.0f;
constexpr float kResumeDistance = 4.0f;  // fRadius_heroStrtToChaseNewAiPlayer
constexpr int kMaxRedraws = 25;
constexpr int kChaseModelStep = 2;
}  // namespace

SpawnPoint nextRobberSpawn(const HeroCursor& h) {
    SpawnPoint s;
    if (!h.onJunctionCurve) {
        if (!h.reverse && h.startPoint - kSpawnWaypointsBehind >= 1) {
            s.street = h.street;
            s.waypoint = h.startPoint - kSpawnWaypointsBehind;
            s.targetCounter = s.waypoint + 1;
            return s;
        }
        // Walking in reverse, behind means higher waypoints: with 10 waypoints, start point 6
        // gives waypoint 9 and counter 1, while 7 falls through to the previous street.
        if (h.reverse && h.waypointCount - (h.startPoint + kSpawnWaypointsBehind) > 0) {
            s.street = h.street;
            s.waypoint = h.startPoint + kSpawnWaypointsBehind;
            s.reverse = true;
            s.measureFromEnd = true;
            s.targetCounter = h.waypointCount - s.waypoint;
            return s;
        }
    }
    s.street = h.previousStreet;
    if (h.previousReverse) {
        s.waypoint = kSpawnWaypointsBehind;
        s.reverse = true;
        s.measureFromEnd = true;
        s.targetCounter = h.previousWaypointCount - kSpawnWaypointsBehind;
    } else {
        s.waypoint = h.previousWaypointCount - 2;
        s.targetCounter = h.previousWaypointCount - 1;
    }
    return s;
}

int nextRobberNumber(int current, int robberCount) {
    const int next = current + 1;
    return next >= robberCount ? 0 : next;
}

eng::Vec3 curvePoint(eng::Vec3 start, eng::Vec3 middle, eng::Vec3 end, float t) {
    const float u = 1 - t;
    // At t = 0.5 the weights are 0.25, 0.5 and 0.25, so middle bends the curve rather than being a
    // stop on it.
    return u * u * start + 2 * u * t * middle + t * t * end;
}

float advanceBagFlight(float t, float frameTime) {
    const float next = t + frameTime * kBagFlightRate;
    return next > 1 ? 1 : next;
}

PickUp pickUpStep(const PickUpFacts& f) {
    if (f.passed > 0) return PickUp::Wait;
    // Tested before the distance to the hero, so a bag within reach is taken up first.
    if (f.bagExists && f.bagDistance <= kBagReach && f.bagOnStreet && !f.robberPicking) return PickUp::TakeUpBag;
    if (f.heroDistance > kResumeDistance) return PickUp::ResumeChase;
    return PickUp::Wait;
}

int surpriseModel(bool chase, int robberIndex, int robberCount, const std::function<int(int)>& draw) {
    if (chase) return (robberIndex + kChaseModelStep) % robberCount;
    int model = draw(robberCount);
    // The cap ends the loop when robberCount is 1 and each draw repeats the robber's model.
    for (int i = 0; i < kMaxRedraws && model == robberIndex; ++i) model = draw(robberCount);
    return model;
}

}  // namespace handover

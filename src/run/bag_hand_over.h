#pragma once
// The hand-over after a catch: where the next robber starts behind the hero, the bag's flight on its
// curve, the pick-up phase that ends when the new robber is well ahead, the robber numbers and the
// bystander model picked for a surprise runner.

#include <functional>

#include "engine/engine.h"

namespace handover {

constexpr float kBagFlightRate = 1.5f;  // of the curve per second: a flight lasts about 0.67 s
constexpr int kSpawnWaypointsBehind = 3;

// Where the hero is, as the spawn rule needs it.
struct HeroCursor {
    bool onJunctionCurve = false;
    int street = 0;
    bool reverse = false;
    int startPoint = 0;  // nStartPoint
    int waypointCount = 0;
    int previousStreet = 0;
    bool previousReverse = false;
    int previousWaypointCount = 0;
};

struct SpawnPoint {
    int street = 0;
    int waypoint = 0;
    bool reverse = false;
    int targetCounter = 0;        // noOfTargetReached of the robber's cursor
    bool measureFromEnd = false;  // distance = street length - along-street distance of the waypoint
};

// Three waypoints behind the hero on his street, or on the street he came from when he is on a junction
// curve or too near his street's start.
SpawnPoint nextRobberSpawn(const HeroCursor& h);

// After the last robber the first comes again.
int nextRobberNumber(int current, int robberCount);

// The quadratic curve through three points.
eng::Vec3 curvePoint(eng::Vec3 start, eng::Vec3 middle, eng::Vec3 end, float t);
// One frame of the bag's flight: t grows by frameTime x 1.5, capped at 1.
float advanceBagFlight(float t, float frameTime);

struct PickUpFacts {
    float passed = 0;  // dot product of the start and current robber-to-hero directions; <= 0 once past
    bool bagExists = false;
    float bagDistance = 0;       // from the robber
    bool bagOnStreet = false;    // bBagMovingInCurve: thrown and not yet taken up
    bool robberPicking = false;  // its state is already 4
    float heroDistance = 0;      // robber to hero
};

enum class PickUp { Wait, TakeUpBag, ResumeChase };

// The pick-up phase of one frame: past the hero, the robber takes up a bag within 1; past and more than
// 4 away, the chase resumes (with or without the bag).
PickUp pickUpStep(const PickUpFacts& f);

// The bystander model of a surprise runner: in a chase two after the robber; in missions a random model
// other than the robber's, redrawn at most 25 times (the last draw stands). draw(n) gives 0..n-1.
int surpriseModel(bool chase, int robberIndex, int robberCount, const std::function<int(int)>& draw);

}  // namespace handover

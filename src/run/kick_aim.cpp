/*
 * Works out flight time, reach and launch speed with plain arithmetic and no shared state. The
 * result of travelTime goes into reach, and that reach into a launch-speed function; kickStartFor
 * stands apart and picks the start of the kick animation.
 */
#include "run/kick_aim.h"

#include <cmath>

namespace aim {

namespace {
constexpr float kNearRobber = 1.5f;
constexpr float kCloseToRobber = 1.25f;
constexpr float kNextStreetExtra = 1.0f;
constexpr float kSin20 = 0.34202012f;  // a 10-degree raise over level ground
}  // namespace

float travelTime(const TravelTimes& times, bool hasRobber, float distanceToRobber) {
    float t = times.far;
    if (hasRobber && distanceToRobber < kNearRobber) {
        t = times.near;
        if (distanceToRobber < kCloseToRobber) t = times.close;
    }
    return t;
}

float reach(const ReachInput& in, float travelTime) {
    float r = kDefaultReach;
    if (in.hasRobber) {
        if (in.robberOnHeroStreet) {
            // Robber at 12 with speed 4, hero at 9, flight of 0.5 s: 12 + 2 - 9 = 5.
            r = in.robberDist + in.robberSpeed * travelTime - in.heroDist;
        } else if (in.robberOnNextStreet) {
            r = (in.heroStreetLength - in.heroDist) + in.robberDist + in.robberSpeed * travelTime + kNextStreetExtra;
        }
        // The negated test also sends a NaN to the default, so the square roots below get a
        // positive reach.
        if (!(r > 0)) r = kDefaultReach;
    }
    if (in.heroBetweenStreets) r += kBetweenStreetsExtra;
    return r;
}

float kickLaunchSpeed(float reach, float g) {
    // Level range is v * v * sin(2a) / g, and sin 30 is 0.5: reach 8 at g 9.81 gives about 12.5.
    return std::sqrt(2 * reach * g);
}

float throwLaunchSpeed(float reach, float g) {
    return std::sqrt(reach * g / kSin20);
}

KickStart kickStartFor(float d) {
    if (d >= 1.85f && d < 2.5f) return KickStart::StateOnly;
    if (d > 1.04f && d < 1.85f) return KickStart::PlayFrom35;
    if (d > 0.2f && d < 1.0f) return KickStart::PlayFrom50;
    return KickStart::Wait;
}

}  // namespace aim

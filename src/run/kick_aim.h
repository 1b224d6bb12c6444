#pragma once
// Aiming a kicked ball or a thrown bottle: how long it flies, how far along the streets it must carry
// (R), the launch speed for that distance, and when an armed kick starts its animation.

namespace aim {

constexpr float kDefaultReach = 8.0f;
constexpr float kBetweenStreetsExtra = 0.55f;
constexpr float kKickLaunchDegrees = 15.0f;
constexpr float kThrowLaunchDegrees = 10.0f;

// Flight times by the distance between the thrower (or the ball) and the robber: beyond 1.5, below 1.5,
// below 1.25 (seconds).
struct TravelTimes {
    float far, near, close;
};
constexpr TravelTimes kKickTimes{0.65f, 0.55f, 0.425f};
constexpr TravelTimes kThrowTimes{0.5f, 0.35f, 0.25f};

float travelTime(const TravelTimes& times, bool hasRobber, float distanceToRobber);

// Where the robber will be, measured along the streets from the hero.
struct ReachInput {
    bool hasRobber = false;
    bool robberOnHeroStreet = false;
    bool robberOnNextStreet = false;  // the street straight on from the hero's, in his direction
    float heroDist = 0;               // from the start of the hero's street, in his direction
    float robberDist = 0;             // from the start of the robber's street, in its direction
    float robberSpeed = 0;
    float heroStreetLength = 0;
    bool heroBetweenStreets = false;  // on a junction curve
};

// R for a flight of travelTime seconds. A robber level with or behind the hero (a speed-up overtook it,
// or it comes head-on) gives no positive reach: the default 8 is kept, as for a robber out of sight.
float reach(const ReachInput& in, float travelTime);

// Launch speed on level ground for the kick's 15-degree and the throw's 10-degree raised direction; g is
// minus the vertical component of gravity.
float kickLaunchSpeed(float reach, float g);
float throwLaunchSpeed(float reach, float g);

// An armed kick by the ball's distance d ahead: at 1.85 to 2.5 only the animation state is set; at 1.04
// to 1.85 the kick plays from 35 %, at 0.2 to 1.0 from 50 %; elsewhere it waits.
enum class KickStart { Wait, StateOnly, PlayFrom35, PlayFrom50 };
KickStart kickStartFor(float d);

}  // namespace aim

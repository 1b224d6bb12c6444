/*
 * Covers the hand-over of the bag to the next robber and the hero's kicks and bottle picks. The
 * next robber is placed behind the hero, the bag flies to him along a curve, and the chase resumes
 * once he has run past and gained distance. Kick and pick steps are called once a frame with the
 * distance left to the object, and carry their progress between calls in HeroRunFlags, most of it
 * static.
 */
#include <gtest/gtest.h>

#include "run/bag_hand_over.h"
#include "run/kick_pick.h"

using namespace handover;

TEST(NextRobberSpawn, ThreeWaypointsBehindOrOnTheStreetTheHeroCameFrom) {
    HeroCursor h;
    h.street = 7;
    h.startPoint = 6;
    h.waypointCount = 12;
    h.previousStreet = 3;
    h.previousWaypointCount = 9;
    SpawnPoint s = nextRobberSpawn(h);
    EXPECT_EQ(s.street, 7);
    EXPECT_EQ(s.waypoint, 3);
    // The counter names the waypoint he runs to next, one beyond his own.
    EXPECT_EQ(s.targetCounter, 4);

    // Three back from 3 would be the very start of the street, so the previous street is used: 9 -
    // 2 = 7.
    h.startPoint = 3;  // just into the street: the previous one, forward, at its second-to-last waypoint
    s = nextRobberSpawn(h);
    EXPECT_EQ(s.street, 3);
    EXPECT_EQ(s.waypoint, 7);
    EXPECT_EQ(s.targetCounter, 8);
    EXPECT_FALSE(s.reverse);

    h.reverse = true;
    // Running in reverse, behind means a higher index: 5 + 3 = 8.
    h.startPoint = 5;
    s = nextRobberSpawn(h);
    EXPECT_EQ(s.waypoint, 8);
    EXPECT_TRUE(s.reverse && s.measureFromEnd);
    // Counted from the far end of twelve, waypoint 8 is number 11 - 8 = 3, so the next is 4.
    EXPECT_EQ(s.targetCounter, 4);

    h.onJunctionCurve = true;
    h.previousReverse = true;
    s = nextRobberSpawn(h);
    EXPECT_EQ(s.street, 3);
    EXPECT_EQ(s.waypoint, 3);
    // The same count on the previous street of nine: 8 - 3 = 5, so the next is 6.
    EXPECT_EQ(s.targetCounter, 6);
}

TEST(BagHandOver, TheBagFliesItsCurveInTwoThirdsOfASecondAndRobbersWrapAround) {
    float t = 0;
    int frames = 0;
    while (t < 1) {
        t = advanceBagFlight(t, 1.0f / 60);
        ++frames;
    }
    // The last step is capped at exactly 1, so the curve is not followed beyond its end point.
    EXPECT_EQ(t, 1.0f);
    EXPECT_NEAR(frames, 40, 1);  // two thirds of a second
    // At the middle the control point weighs one half and each end a quarter: y = 0.5 x 2 = 1.
    const eng::Vec3 mid = curvePoint({0, 0, 0}, {1, 2, 0}, {2, 0, 0}, 0.5f);
    EXPECT_FLOAT_EQ(mid.x, 1);
    EXPECT_FLOAT_EQ(mid.y, 1);
    EXPECT_EQ(nextRobberNumber(8, 10), 9);
    EXPECT_EQ(nextRobberNumber(9, 10), 0);
}

TEST(BagHandOver, TheChaseResumesOnlyOnceTheNewRobberIsPastAndFourAway) {
    PickUpFacts f;
    // A positive value means he has still to pass the hero; being 10 away does not help.
    f.passed = 0.3f;
    f.heroDistance = 10;
    EXPECT_EQ(pickUpStep(f), PickUp::Wait);  // not yet past the hero
    f.passed = -0.2f;
    f.heroDistance = 3;
    EXPECT_EQ(pickUpStep(f), PickUp::Wait);
    // The hero is still only 3 away, so the bag can be taken up before the chase may resume.
    f.bagExists = f.bagOnStreet = true;
    f.bagDistance = 0.8f;
    EXPECT_EQ(pickUpStep(f), PickUp::TakeUpBag);
    f.robberPicking = true;
    f.heroDistance = 4.5f;
    EXPECT_EQ(pickUpStep(f), PickUp::ResumeChase);
    f.bagExists = false;  // no bag: the distance alone decides
    EXPECT_EQ(pickUpStep(f), PickUp::ResumeChase);
}

TEST(SurpriseRunner, AChaseTakesTheModelTwoAfterTheRobberAMissionAnyOther) {
    // 9 + 2 = 11 wraps to 1 among ten models.
    EXPECT_EQ(surpriseModel(true, 9, 10, nullptr), 1);
    int calls = 0;
    // A draw that never changes shows that the redraw loop is bounded: one draw and 25 redraws
    // make 26 calls.
    const auto alwaysThree = [&calls](int) {
        ++calls;
        return 3;
    };
    EXPECT_EQ(surpriseModel(false, 3, 10, alwaysThree), 3);  // after 25 redraws the last draw stands
    EXPECT_EQ(calls, 26);
    EXPECT_EQ(surpriseModel(false, 2, 10, alwaysThree), 3);
}

TEST(KickStep, AnArmedKickStartsByDistanceAndReleasesTheBallAtTheFoot) {
    using F = HeroRunFlags;
    // These flags are static and outlive the test, so each one the step depends on is set first.
    F::bKickAnimCanEnable = true;
    F::bKickobjCanMove = true;
    auto s = kickpick::kickStep(0.5f, false);
    EXPECT_EQ(s.start, aim::KickStart::PlayFrom50);
    // Starting the kick disarms it, so the following frames cannot start it again.
    EXPECT_FALSE(F::bKickAnimCanEnable);
    EXPECT_FALSE(s.release);
    s = kickpick::kickStep(-0.01f, true);  // already level with the ball, the kick playing
    EXPECT_TRUE(s.release);
    EXPECT_TRUE(F::bkickObjFly);
    EXPECT_FALSE(s.push);
}

TEST(KickStep, ABallRunPastWithoutAKickIsPushedAside) {
    using F = HeroRunFlags;
    F::bKickobjCanMove = true;
    // The ball is 0.2 behind and no kick is playing, so it is pushed and not released.
    auto s = kickpick::kickStep(-0.2f, false);
    EXPECT_TRUE(s.push);
    EXPECT_TRUE(F::bKickObjMoving);
    EXPECT_FALSE(F::bKickWithinAnimRange);
}

TEST(PickStep, TheBottleIsTakenAtTheHandKnockedWhenPassedAndThePickDroppedWhenLate) {
    using F = HeroRunFlags;
    HeroRunFlags flags;
    auto p = kickpick::pickStep(flags, 0.5f, false, false, 7);
    EXPECT_TRUE(p.startPick);
    EXPECT_EQ(flags.dPickobjSelectdTime, 7.0);
    // At 0.03 with the pick animation playing, the bottle is within reach of the hand.
    p = kickpick::pickStep(flags, 0.03f, true, false, 7.2);
    EXPECT_EQ(p.then, kickpick::PickStep::Take);
    EXPECT_TRUE(F::bThrwObjPicked);

    F::bThrwObjPicked = false;
    F::bPickObjSelected = true;  // the pick animation never reached the bottle
    p = kickpick::pickStep(flags, -0.05f, false, false, 8);
    EXPECT_EQ(p.then, kickpick::PickStep::Drop);
    // The same arguments now give Knock, because the call before it dropped the pick; the two
    // never happen in one call.
    p = kickpick::pickStep(flags, -0.05f, false, false, 8);
    EXPECT_EQ(p.then, kickpick::PickStep::Knock);
    EXPECT_TRUE(F::bThrowObjMoving);
}

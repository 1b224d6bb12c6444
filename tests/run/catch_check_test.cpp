#include <gtest/gtest.h>

#include <algorithm>

#include "content/collision_based_anim_type.h"
#include "run/action_state_ai.h"
#include "run/catch_check.h"

using namespace catching;

namespace {
KRX_ObjInfo objectAt(float dist, float width, int type = Collision_Type_Jump) {
    KRX_ObjInfo o;
    o.fDistFrmStrtPnt = dist;
    o.fWidth = width;
    o.objType = type;
    return o;
}

CatchFrame onTheRobbersStreet(float distance, float lead) {
    CatchFrame f;
    f.sameStreetAndDirection = true;
    f.bothIntoTheirStreet = true;
    f.heroAnimState = 1;
    f.distance = distance;
    f.lead = lead;
    f.heroDistIntoStreet = 5;
    f.heroSpeed = 3;
    f.robberSpeed = 3;
    f.robberEnergy = 0.5f;
    f.robberDrainPerSecond = 0.1f;
    f.frameTime = 0.1f;
    return f;
}

bool always() {
    return true;
}
bool never() {
    return false;
}
}  // namespace

TEST(CatchRoad, TheCatchingHitWaitsForAnObstacleLessThanEightAhead) {
    const float length = 40, hero = 10;
    // The near edge (distance minus width / 1.5) of the blocking object 9 ahead, then 7 ahead.
    EXPECT_TRUE(catchHitRoadIsFree({objectAt(hero + 9 + 1, 1.5f)}, hero, length, false, false));
    EXPECT_FALSE(catchHitRoadIsFree({objectAt(hero + 7 + 1, 1.5f)}, hero, length, false, false));
    // Balls, bottles and powers never block.
    EXPECT_TRUE(catchHitRoadIsFree({objectAt(hero + 2, 1, Collision_Type_Kick)}, hero, length, false, false));
}

TEST(CatchRoad, NoCatchingHitNearTheStreetsEndsOrBesideAStandingBystander) {
    EXPECT_FALSE(catchHitRoadIsFree({}, 1.2f, 40, false, false));
    EXPECT_FALSE(catchHitRoadIsFree({}, 36, 40, false, false));
    EXPECT_FALSE(catchHitRoadIsFree({}, 10, 40, false, true));
    EXPECT_TRUE(catchHitRoadIsFree({}, 10, 40, false, false));
}

TEST(CatchRoad, OnAReversedStreetDistancesCountFromTheEndTheHeroEntered) {
    const float length = 40;
    // The hero is 10 into the street from its far end (30 from its first waypoint); an object at 25 from
    // the first waypoint lies 5 ahead of him.
    EXPECT_FALSE(catchHitRoadIsFree({objectAt(25, 0)}, 10, length, true, false));
    EXPECT_TRUE(catchHitRoadIsFree({objectAt(15, 0)}, 10, length, true, false));
}

TEST(CatchCheck, WithinReachTheRobberTiresAndAFreeRoadLetsTheHitStart) {
    CatchFrame f = onTheRobbersStreet(0.4f, 0.4f);
    CatchDecision d = checkCatch(f, always);
    EXPECT_TRUE(d.startCatchHit);
    EXPECT_TRUE(d.steerToRobber);
    EXPECT_EQ(d.catchState, ActionState_Died);
    EXPECT_FLOAT_EQ(d.robberEnergy, 0.5f - 0.1f * 2 * 0.1f);
    EXPECT_FLOAT_EQ(d.robberSpeed, (0.9f * 3 + 0.1f * 3) * 0.85f);

    d = checkCatch(f, never);  // the road is blocked: the robber stays within reach, tiring
    EXPECT_FALSE(d.startCatchHit);
    EXPECT_EQ(d.catchState, ActionState_WaitingToDie);
    EXPECT_TRUE(d.robberTired);
}

TEST(CatchCheck, CloseButNotYetLevelTheHeroDrawsLevel) {
    CatchFrame f = onTheRobbersStreet(0.6f, 0.45f);
    const CatchDecision d = checkCatch(f, always);
    EXPECT_FALSE(d.startCatchHit);
    EXPECT_EQ(d.robberSpeed, 3 * 0.75f);
    EXPECT_EQ(d.robberEnergy, 0.0f);
}

TEST(CatchCheck, ATiredRobberKeepsTwoHundredthsAndAnEscapeResetsTheCatch) {
    CatchFrame f = onTheRobbersStreet(0.7f, 0.7f);
    f.robberEnergy = 0.01f;
    EXPECT_EQ(checkCatch(f, never).robberEnergy, 0.02f);

    f = onTheRobbersStreet(1.6f, 1.6f);
    f.catchState = ActionState_WaitingToDie;
    f.levelUp = true;
    const CatchDecision d = checkCatch(f, never);
    EXPECT_EQ(d.catchState, ActionState_None);
    EXPECT_FALSE(d.levelUp);
}

TEST(CatchCheck, ChallengeMissionsNeverReachACatch) {
    CatchFrame f = onTheRobbersStreet(0.1f, 0.1f);
    f.challengeMission = true;
    const CatchDecision d = checkCatch(f, always);
    EXPECT_FALSE(d.startCatchHit);
    EXPECT_EQ(d.catchState, ActionState_None);
}

TEST(CatchCheck, TheRobberIsKeptAheadOfAHeroRightBehindIt) {
    CatchFrame f = onTheRobbersStreet(3, 0.1f);
    f.catchState = ActionState_WaitingToDie;  // and 3 away: escapes, but is still pushed on
    const CatchDecision d = checkCatch(f, never);
    EXPECT_EQ(d.robberSpeed, 3 + 0.8f);
    f = onTheRobbersStreet(0.3f, 0);
    f.sameStreetAndDirection = false;
    f.heroOnJunctionCurve = true;
    f.sameLane = false;
    EXPECT_EQ(checkCatch(f, never).robberSpeed, 3 + 0.8f);
    f.sameLane = true;
    EXPECT_EQ(checkCatch(f, never).robberSpeed, 3.0f);
}

// The hit as the run plays it: it starts 0.4 behind the robber, slowed by the hit to 0.85 of the hero's
// speed, and lasts 0.4 s at 60 frames a second; halfway a lane shift's end puts the hero back to running.
// Left alone the hero would end up 0.22 behind, inside the robber's back.
TEST(CatchCheck, WhileTheHitPlaysTheHeroNeverRunsIntoTheRobber) {
    CatchFrame f = onTheRobbersStreet(0.4f, 0.4f);
    f.frameTime = 1 / 60.0f;
    CatchDecision d = checkCatch(f, always);
    ASSERT_TRUE(d.startCatchHit);
    f.catchState = d.catchState;
    f.robberSpeed = f.robberHitPace = d.robberSpeed;
    float gap = f.distance, least = gap;
    for (int frame = 0; frame < 24; ++frame) {
        f.heroAnimState = frame < 12 ? 16 : 1;
        f.distance = f.lead = gap;
        d = checkCatch(f, always);
        EXPECT_GE(d.robberSpeed, f.robberHitPace);
        f.robberSpeed = d.robberSpeed;
        gap += (f.robberSpeed - f.heroSpeed) * f.frameTime;
        least = std::min(least, gap);
    }
    EXPECT_GT(least, kHitReach - 0.02f);
    EXPECT_LT(gap, kHitReach + 0.02f);  // and he does not run off: the hit still lands
}

// Near, the robber ahead runs on; one the hero has already passed is not pushed on through him, not even
// once a lane shift's end has put the hero's state back to running.
TEST(CatchCheck, WhileTheHitPlaysTheRobberOnlyRunsOnWhenTheHeroIsWithinItsReach) {
    struct Case {
        float distance;
        float lead;
        int heroAnimState;
        bool sameStreet;
        bool levelUp;
        float robberSpeed;
    };
    const float pace = 2.5f;  // the hero runs at 3
    const float near = kHitReach - 0.1f;
    for (const Case& c : {Case{0.45f, 0.45f, 16, true, false, pace}, Case{kHitReach, kHitReach, 16, true, false, 3},
                          Case{near, near, 16, true, false, 3 + 1}, Case{near, 0.1f, 1, true, false, 3 + 1},
                          Case{near, -0.1f, 16, true, false, pace}, Case{near, -0.1f, 1, true, false, pace},
                          Case{0.1f, 0.1f, 16, false, false, pace}, Case{0.1f, 0.1f, 16, true, true, pace}}) {
        CatchFrame f = onTheRobbersStreet(c.distance, c.lead);
        f.catchState = ActionState_Died;
        f.heroAnimState = c.heroAnimState;
        f.sameStreetAndDirection = c.sameStreet;
        f.levelUp = c.levelUp;
        f.robberSpeed = f.robberHitPace = pace;
        EXPECT_NEAR(checkCatch(f, never).robberSpeed, c.robberSpeed, 1e-4f) << c.distance << " " << c.lead;
    }
}

TEST(LevelUpRunOn, NeverEndsBeforeTheRobbersFallAndAtMostFiveSecondsAfter) {
    EXPECT_EQ(levelUpRunOn(false, 0.1f, 0.1f, 9), RunOn::Stand);  // level with him, the fall still playing
    EXPECT_EQ(levelUpRunOn(false, 2, 0.9f, 1), RunOn::WalkOn);
    EXPECT_EQ(levelUpRunOn(true, 2, 0.9f, 1), RunOn::WalkOn);
    EXPECT_EQ(levelUpRunOn(true, 0.7f, 0.9f, 1), RunOn::End);
    EXPECT_EQ(levelUpRunOn(true, 2, 0.35f, 1), RunOn::End);
    EXPECT_EQ(levelUpRunOn(true, 2, 0.9f, 5.1f), RunOn::End);
}

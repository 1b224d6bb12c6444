/*
 * Pins the rules that decide what touching something does to a run. Obstacle names and bystander
 * set-ups map to a failure animation and two sounds, while a ContactGuard holds the run's state
 * and decides whether a contact may stop it or only collect.
 */
#include <gtest/gtest.h>

#include "core/sound_ids.h"
#include "run/contact_rules.h"

using namespace contact;

TEST(ContactRules, EachObstacleKindHasItsFailureAnimationAndSounds) {
    struct Case {
        const char* name;
        int animation, first;
    };
    // The last two rows stand for names without an entry of their own: they give a plain crash
    // with no first sound, yet still the roll sound.
    const Case cases[] = {
        {"100", kCrash, Sound_Collision_Wood3},
        {"103", kCrash, Sound_Collision_Wood1},
        {"201", kRunToStop, Sound_Collision_Wood1},
        {"203", kRunToStop, Sound_BarrelHit},
        {"206", kRunToStop, Sound_Collision_Wood1},
        {"402", kRunToStop, Sound_CarHit},
        {"606", kRunToStop, Sound_BarrelHit},
        {"608", kRunToStop, Sound_Collision_Wood1},
        {"Brick29", kFallBack, kNoSound},
        {"BrokenWall29", kFallBack, kNoSound},
        {"350", kCrash, kNoSound},
        {"Bench", kCrash, kNoSound},
    };
    for (const Case& c : cases) {
        const CrashEffect e = obstacleCrash(c.name);
        // The name is streamed into the message because a failing row could not be told apart
        // inside the loop.
        EXPECT_EQ(e.animation, c.animation) << c.name;
        EXPECT_EQ(e.firstSound, c.first) << c.name;
        EXPECT_EQ(e.secondSound, Sound_HumanRoll) << c.name;
    }
}

TEST(ContactRules, ABystanderStopsTheRunByWhatHeWasSetUpToDo) {
    EXPECT_EQ(bystanderCrash(0).animation, kSpinDeath);
    EXPECT_EQ(bystanderCrash(1).animation, kFallBack);
    EXPECT_EQ(bystanderCrash(2).animation, kCrash);
    EXPECT_EQ(bystanderCrash(2).firstSound, Sound_AIHit);
    EXPECT_EQ(bystanderCrash(2).secondSound, kNoSound);
}

TEST(ContactRules, NothingStopsTheRunWhileTheNextRobberRunsForTheBag) {
    ContactGuard g;
    // The second argument says whether hero protection counts for this contact.
    EXPECT_TRUE(mayStopRun(g, true));
    g.protectedHero = true;
    EXPECT_FALSE(mayStopRun(g, true));
    EXPECT_TRUE(mayStopRun(g, false));  // the end gate ignores protection
    // Clearing the guard drops protectedHero, so the refusals below come from nextRobberPicking
    // alone, which blocks the end gate as well.
    g = {};
    g.nextRobberPicking = true;
    EXPECT_FALSE(mayStopRun(g, true));
    EXPECT_FALSE(mayStopRun(g, false));
}

TEST(ContactRules, AfterACrashOnlyCoinsAreCollectedUnlessTheMissionWasWon) {
    ContactGuard g;
    g.gameOver = true;
    EXPECT_TRUE(collectsOnlyCoins(g));
    // A completed mission overrides gameOver, so other pick-ups count again.
    g.missionCompleted = true;
    EXPECT_FALSE(collectsOnlyCoins(g));
}

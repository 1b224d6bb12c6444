/*
 * Pins when a mission is lost, warned about or won. checkLimits looks at the facts of one moment
 * and reports the outcome, and also writes the time left for word missions into a value owned by
 * the caller. wonByCount answers for missions won by counting or by a finished word; catches and
 * bring-back missions end through other events and are never won there. Each test fills in only
 * the facts its mission type needs.
 */
#include <gtest/gtest.h>

#include "run/mission_end.h"

using namespace mission;

namespace {
MissionFacts facts(int type, int target) {
    MissionFacts f;
    f.type = type;
    f.target = target;
    return f;
}
}  // namespace

TEST(MissionLimits, ACollectionIsLostOnceTwelveOfTenArePassed) {
    MissionFacts f = facts(MT_Collection, 10);
    // checkLimits needs this argument in every case, although only the word mission below checks
    // what is written to it.
    int left = 0;
    f.crossed = 11;
    EXPECT_EQ(checkLimits(f, left), LimitOutcome::Running);
    f.crossed = 12;
    EXPECT_EQ(checkLimits(f, left), LimitOutcome::Lost);
    // The share comes from the record: with 0.1 the eleventh already loses it.
    f.itemMissingShare = 0.1f;
    f.crossed = 11;
    // 10 x 1.1 = 11, so a smaller share brings the loss one item earlier.
    EXPECT_EQ(checkLimits(f, left), LimitOutcome::Lost);
}

TEST(MissionLimits, AChallengeIsLostBySixPassedOrFiveMissed) {
    MissionFacts f = facts(MT_Challenges, 4);
    int left = 0;
    // Both counts stand one below their limits, and they are not added together.
    f.crossed = 5;
    f.challengeMissed = 4;
    EXPECT_EQ(checkLimits(f, left), LimitOutcome::Running);
    f.crossed = 6;
    EXPECT_EQ(checkLimits(f, left), LimitOutcome::Lost);
    // Set back to zero so that the misses alone cause the loss.
    f.crossed = 0;
    f.challengeMissed = 5;
    EXPECT_EQ(checkLimits(f, left), LimitOutcome::Lost);
}

TEST(MissionLimits, CatchingWarnsBeforeItsTimeOrDistanceRunsOut) {
    MissionFacts time = facts(MT_Catching, 60);
    int left = 0;
    time.elapsedSeconds = 56.9f;
    // The warning comes in the last three seconds: 56.9 is too early and 57.1 is inside.
    EXPECT_EQ(checkLimits(time, left), LimitOutcome::Running);
    time.elapsedSeconds = 57.1f;
    EXPECT_EQ(checkLimits(time, left), LimitOutcome::Warning);
    time.elapsedSeconds = 60.1f;
    EXPECT_EQ(checkLimits(time, left), LimitOutcome::TimeUp);

    MissionFacts dist = facts(MT_Catching, 500);
    dist.catchingKind = CT_Dist;
    // The travelled distance is multiplied by 2.2 before it is compared, so the test divides to
    // land on 471 and 501 against a target of 500.
    dist.distanceTravelled = 471 / 2.2f;
    EXPECT_EQ(checkLimits(dist, left), LimitOutcome::Warning);
    dist.distanceTravelled = 501 / 2.2f;
    EXPECT_EQ(checkLimits(dist, left), LimitOutcome::DistanceExceeded);

    MissionFacts energy = facts(MT_Catching, 0);
    energy.catchingKind = CT_Energy;
    // An energy catch has no time limit here; even 1000 seconds leave it running.
    energy.elapsedSeconds = 1000;
    EXPECT_EQ(checkLimits(energy, left), LimitOutcome::Running);
}

TEST(MissionLimits, WordTimeRunsDownToZeroNeverBelow) {
    MissionFacts f = facts(MT_WordFinding, 0);
    f.wordTimeAllowed = 60;
    // Starts at -1, so the 44 below must have been written by the call.
    int left = -1;
    f.elapsedSeconds = 15.5f;
    EXPECT_EQ(checkLimits(f, left), LimitOutcome::Running);
    // 60 - 15.5 = 44.5, and the fraction is cut off.
    EXPECT_EQ(left, 44);
    f.elapsedSeconds = 75;
    EXPECT_EQ(checkLimits(f, left), LimitOutcome::TimeUp);
    EXPECT_EQ(left, 0);
    // The 75 seconds still stand, but a bring-back mission reports Lost where the word mission
    // reports TimeUp.
    f.type = MT_BringBackHere;
    f.bringBackTimeAllowed = 60;
    EXPECT_EQ(checkLimits(f, left), LimitOutcome::Lost);
}

TEST(MissionLimits, AMultipleCollectionIsLostOnlyWhenEveryItemRanOut) {
    MissionFacts f = facts(MT_MultipleCollection, 0);
    // A target of 0 marks an unused slot, which must not keep the mission from being lost.
    f.multiTargets = {10, 5, 0};
    // The first item has run out at 12 of 10, but 5 of 5 has not, so one item can still save the
    // mission.
    f.multiCrossed = {12, 5, 0};
    int left = 0;
    EXPECT_EQ(checkLimits(f, left), LimitOutcome::Running);
    // The second item runs out at 6, since 5 x 1.2 = 6, and now nothing is left to collect.
    f.multiCrossed = {12, 6, 0};
    EXPECT_EQ(checkLimits(f, left), LimitOutcome::Lost);
}

TEST(MissionCompletion, AChallengePassedByOneHitDuringAFlightIsStillWon) {
    MissionFacts f = facts(MT_Challenges, 4);
    f.collected = 4;
    f.ballOrBottleFlying = true;
    EXPECT_FALSE(wonByCount(f));
    // The count has gone past the target while the win was held back, so it must be compared with
    // at least, not equal; otherwise the mission could no longer be won.
    f.collected = 5;  // another hit landed while the ball flew
    EXPECT_FALSE(wonByCount(f));
    f.ballOrBottleFlying = false;
    EXPECT_TRUE(wonByCount(f));
    EXPECT_TRUE(tutorialWon(f));
}

TEST(MissionCompletion, WonByKind) {
    MissionFacts c = facts(MT_Collection, 10);
    c.collected = 11;
    EXPECT_TRUE(wonByCount(c));
    MissionFacts w = facts(MT_WordFinding, 0);
    EXPECT_FALSE(wonByCount(w));
    w.wordComplete = true;
    EXPECT_TRUE(wonByCount(w));
    MissionFacts m = facts(MT_MultipleCollection, 0);
    m.multiTargets = {2, 3, 0};
    // One item short in the second slot is enough to hold the win back, while the empty third slot
    // asks for nothing.
    m.multiCollected = {2, 2, 0};
    EXPECT_FALSE(wonByCount(m));
    m.multiCollected = {2, 3, 0};
    EXPECT_TRUE(wonByCount(m));
    EXPECT_FALSE(wonByCount(facts(MT_Catching, 60)));      // a catch ends it
    EXPECT_FALSE(wonByCount(facts(MT_BringBackHere, 0)));  // reaching the heroine ends it
}

TEST(MissionCompletion, WordAndMultipleCollectionWinsBankTheirStreetCoins) {
    for (int type : {MT_Challenges, MT_Catching, MT_WordFinding, MT_BringBackHere, MT_MultipleCollection}) {
        EXPECT_TRUE(banksCoinsOnSuccess(type)) << type;
    }
    // A plain collection is the one type tested here that does not bank its street coins on
    // success.
    EXPECT_FALSE(banksCoinsOnSuccess(MT_Collection));
}

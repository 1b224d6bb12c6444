/*
 * Checks chase scoring as plain arithmetic. Distance and coin points are worked out separately,
 * the coin points wait in a value held by the caller, and addFrameScore moves both into the
 * running score. The overflow limit, the speed ramp and the short score text are pinned too.
 */
#include <gtest/gtest.h>

#include <limits>

#include "run/chase_score.h"

TEST(ChaseScore, DistancePointsGrowWithTheSquareOfTheRobberNumber) {
    EXPECT_EQ(chase::distanceScore(4, 0.0625f, 2), 225);  // 4 x 0.0625 x 100 x 9
    EXPECT_EQ(chase::distanceScore(4, 0.0625f, 0), 25);
    // Truncated, never rounded: 3.5 x 1/60 x 100 = 5.83
    EXPECT_EQ(chase::distanceScore(3.5f, 1.0f / 60, 0), 5);
}

TEST(ChaseScore, OnlyTheLastCoinPickedOutOfRangeCounts) {
    int score = 0, pending = 0;
    pending = chase::coinScore(0, false, false);
    pending = chase::coinScore(0, false, false);  // a second coin replaces the first
    // The pending 250 moves into the score and is zeroed, so a later frame cannot pay it twice.
    chase::addFrameScore(score, pending, 1, 0);
    EXPECT_EQ(score, 250);
    EXPECT_EQ(pending, 0);
    // 250 x 9 = 2250; the first flag doubles that and the second triples it.
    EXPECT_EQ(chase::coinScore(2, false, false), 2250);
    EXPECT_EQ(chase::coinScore(2, true, false), 4500);
    EXPECT_EQ(chase::coinScore(2, false, true), 6750);
}

TEST(ChaseScore, TheUpgradeMultipliesDistancePointsOnlyAndTheScoreNeverGoesNegative) {
    int score = 100, pending = 250;
    chase::addFrameScore(score, pending, 3, 10);
    EXPECT_EQ(score, 100 + 250 + 30);
    score = -5;
    // pending is already 0 from the call above, so only the clamp lifts -5 to 0.
    chase::addFrameScore(score, pending, 1, 0);
    EXPECT_EQ(score, 0);
}

TEST(ChaseScore, TheTotalOverManyChasesStopsAtTheLargestInt) {
    const int max = std::numeric_limits<int>::max();
    EXPECT_EQ(chase::saturatingAdd(max - 10, 100), max);
    EXPECT_EQ(chase::saturatingAdd(2000000000, 2000000000), max);
    EXPECT_EQ(chase::saturatingAdd(1000, 234), 1234);
}

TEST(ChaseSpeedRamp, ReachesItsTopAfterFiveMinutesOfPlay) {
    float m = 0.85f;
    // The ramp climbs 0.75 in 300 seconds, 0.0025 a second, so 150 seconds add 0.375.
    for (int i = 0; i < 150 * 60; ++i) m = chase::stepGlobalSpeedMultiplier(m, 0.85f, 1.6f, 300, 1.0f / 60);
    EXPECT_NEAR(m, 1.225f, 0.001f);
    // One second more than needed, so float rounding cannot leave the value short of its cap.
    for (int i = 0; i < 151 * 60; ++i) m = chase::stepGlobalSpeedMultiplier(m, 0.85f, 1.6f, 300, 1.0f / 60);
    EXPECT_EQ(m, 1.6f);
}

TEST(ChaseScore, HighScorePostTextInMillionsOrThousands) {
    EXPECT_EQ(chase::highScorePostText(1234567), "1 Million");
    EXPECT_EQ(chase::highScorePostText(654321), "654K");
}

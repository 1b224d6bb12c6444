/*
 * Checks how a mission's result becomes points, stars and stored bests. A TaskResult filled by
 * hand goes through taskScore, worth 0 to 35000 points; the result gives the stars directly and,
 * joined with the time bonus, the whole-number mission score. keepBest and threeStarCount then
 * carry one level's outcome into the running totals.
 */
#include <gtest/gtest.h>

#include "run/mission_score.h"

using namespace mission;

TEST(MissionLimits, AllowedCountIsComputedInFloat) {
    struct Case {
        int target;
        float share;
        int allowed;
    };
    // Widened to double, 10 + 0.2 x 10 would give 13 and 100 + 0.1 x 100 would give 111.
    const Case cases[] = {{10, 0.2f, 12}, {4, 0.5f, 6}, {4, 0.2f, 5}, {100, 0.1f, 110}, {7, 1.0f, 14}, {0, 0.2f, 0}};
    // The limit rounds up to a whole count: 4 + 0.2 x 4 = 4.8 gives 5, while a target of 0 stays
    // 0.
    for (const Case& c : cases) EXPECT_EQ(allowedCount(c.target, c.share), c.allowed) << c.target << " " << c.share;
}

TEST(MissionScore, CollectionWithOneExtraPassedGetsThreeStars) {
    TaskResult r;
    r.type = MT_Collection;
    r.target = 10;
    r.crossed = 11;
    const float a = taskScore(r);
    // Of the 12 allowed, one passed beyond the target of 10 costs one share, so 11 of 12 shares
    // remain, about 32083 points.
    EXPECT_NEAR(a, 35000.0f / 12 * 11, 0.01f);
    EXPECT_EQ(missionStars(a), 3);
}

TEST(MissionScore, CatchingByTimeHalfWayAddsItsBonusAndTruncatesOnce) {
    TaskResult r;
    r.type = MT_Catching;
    r.catchingKind = CT_Time;
    r.target = 60;
    r.elapsedSeconds = 30;
    const float a = taskScore(r);
    EXPECT_EQ(a, 17500.0f);
    EXPECT_EQ(missionStars(a), 2);
    // The bonus falls evenly over 300 seconds: 15000 x (1 - 30/300) = 13500.
    EXPECT_EQ(timeBonus(30), 13500.0f);
    EXPECT_EQ(missionScore(a, timeBonus(30)), 31000);
    // Two fractions that each truncate down add up to one more point when truncated together.
    EXPECT_EQ(missionScore(0.6f, 0.6f), 1);
}

TEST(MissionScore, TimeBonusRunsOutAtFiveMinutes) {
    EXPECT_EQ(timeBonus(0), 15000.0f);
    EXPECT_EQ(timeBonus(300), 0.0f);
    EXPECT_EQ(timeBonus(400), 0.0f);
}

TEST(MissionScore, TaskScoresOfTheOtherKinds) {
    TaskResult energy;
    energy.type = MT_Catching;
    energy.catchingKind = CT_Energy;
    energy.startEnergyPercent = 80;
    energy.energy = 0.4f;
    // Half of the starting 80 percent is left, so half the points are.
    EXPECT_NEAR(taskScore(energy), 17500, 0.5f);

    TaskResult dist;
    dist.type = MT_Catching;
    dist.catchingKind = CT_Dist;
    dist.target = 500;
    // The target is in metres and the distance in world units, 2.2 metres to the unit, so this is
    // 250 of 500 metres.
    dist.distanceTravelled = 250 / 2.2f;
    EXPECT_NEAR(taskScore(dist), 17500, 1);

    TaskResult word;
    word.type = MT_WordFinding;
    word.wordLength = 5;
    word.lettersCrossed = 7;  // two letters more than the word
    // Each surplus letter costs one letter's share: 5 - 2 = 3 of 5 shares, or 21000.
    EXPECT_NEAR(taskScore(word), 21000, 0.5f);

    TaskResult bring;
    bring.type = MT_BringBackHere;
    bring.bringBackDistance = 10;  // walk 30, half 15, slack from 39
    bring.distanceTravelled = 39 + 7.5f;
    EXPECT_NEAR(taskScore(bring), 30000, 0.5f);

    TaskResult multi;
    multi.type = MT_MultipleCollection;
    multi.multiTargets[0] = 10;
    multi.multiTargets[1] = 5;
    multi.multiTargets[2] = 0;
    multi.multiCrossedUntilTarget[0] = 11;  // allowed 12 + 6 + 0
    multi.multiCrossedUntilTarget[1] = 5;
    // The limits are rounded per target and then added, 18 in all; 16 passed against 15 wanted
    // leaves 17 shares.
    EXPECT_NEAR(taskScore(multi), 35000.0f / 18 * 17, 0.5f);
}

TEST(MissionScore, TaskScoreStaysWithinItsBoundsAndZeroTargetsScoreTheWholeTask) {
    TaskResult over;
    over.type = MT_Challenges;
    over.target = 4;
    over.crossed = 40;
    EXPECT_EQ(taskScore(over), 0.0f);

    TaskResult none;
    none.type = MT_Collection;
    // Nothing is set but the kind, so the divisor would be zero; each of these kinds must answer
    // with full points instead.
    EXPECT_EQ(taskScore(none), 35000.0f);
    none.type = MT_WordFinding;
    EXPECT_EQ(taskScore(none), 35000.0f);
    none.type = MT_Catching;
    none.catchingKind = CT_Energy;
    EXPECT_EQ(taskScore(none), 35000.0f);
}

TEST(MissionScore, TheTotalHoldsEachLevelsBestOnce) {
    int levelScore = 0, stars = -1, total = 1000;
    keepBest(levelScore, stars, total, 20000, 2);
    EXPECT_EQ(total, 21000);
    keepBest(levelScore, stars, total, 30000, 3);
    // Only the gain over the old best is added: 21000 + (30000 - 20000) = 31000. The weaker third
    // result changes neither score, stars nor total.
    EXPECT_EQ(total, 31000);
    EXPECT_EQ(levelScore, 30000);
    keepBest(levelScore, stars, total, 25000, 2);
    EXPECT_EQ(total, 31000);
    EXPECT_EQ(levelScore, 30000);
    EXPECT_EQ(stars, 3);
}

TEST(MissionStars, TheTwentyFifthHundredthAndTwoHundredthThreeStarLevelsReport) {
    EXPECT_EQ(threeStarCount(24, 2, 3), 25);
    EXPECT_EQ(threeStarCount(25, 3, 3), 25);  // already three stars: no new one
    // A star count of -1 stands for a level without a result; two stars now do not raise the
    // count.
    EXPECT_EQ(threeStarCount(25, -1, 2), 25);
    EXPECT_TRUE(reportsThreeStarMark(25, false));
    EXPECT_FALSE(reportsThreeStarMark(26, false));
    EXPECT_TRUE(reportsThreeStarMark(100, false));
    EXPECT_TRUE(reportsThreeStarMark(200, false));
    // The flag suppresses the report even on a count that is a mark.
    EXPECT_FALSE(reportsThreeStarMark(200, true));
}

/*
 * Pins how a failed run comes to a stop: which animation a failure code plays, which codes lose a
 * mission, and where the end gate stands on a street.
 */
#include <gtest/gtest.h>

#include "run/failure_stop.h"

using namespace failure;

TEST(FailureStop, EachFailureCodePlaysItsAnimation) {
    EXPECT_EQ(stopAnimation(3), "RunToStop");
    EXPECT_EQ(stopAnimation(2), "360SpinDeath");
    EXPECT_EQ(stopAnimation(1), "FallBack");
    // A code without an animation gives an empty name.
    EXPECT_EQ(stopAnimation(-1), "");
    EXPECT_TRUE(failureLosesMission(true, false, 3));
    EXPECT_TRUE(failureLosesMission(true, false, 4));
    EXPECT_FALSE(failureLosesMission(true, false, 5));
    EXPECT_FALSE(failureLosesMission(true, true, 4));
}

TEST(EndGate, StandsSeventeenIntoTheStreetOnTheLaneRightOfTheHero) {
    GatePlace g = endGatePlace(2, 0, 40, false, false);
    ASSERT_TRUE(g.placeable);
    EXPECT_EQ(g.dist, 17.0f);
    EXPECT_EQ(g.lane, 0.4f);
    // The second distance lies half a unit nearer the hero: 17 - 0.5 forward, and 23 + 0.5 when
    // the street is run backwards.
    EXPECT_EQ(g.behindDist, 16.5f);
    g = endGatePlace(2, 0, 40, true, false);  // 17 from the street's end, on the -0.4 lane
    EXPECT_EQ(g.dist, 23.0f);
    EXPECT_EQ(g.lane, -0.4f);
    EXPECT_EQ(g.behindDist, 23.5f);
    g = endGatePlace(2, 0, 40, false, true);  // tutorial levels: 1 before the end
    EXPECT_EQ(g.dist, 39.0f);
}

TEST(EndGate, WaitsForTheStagedPlacementAndLongerStreets) {
    // Each call changes one value of the placeable case (2, 0, 40); the last street, 10 long,
    // cannot hold a gate 17 in.
    EXPECT_FALSE(endGatePlace(0.4f, 0, 40, false, false).placeable);
    EXPECT_FALSE(endGatePlace(2, 3, 40, false, false).placeable);
    EXPECT_FALSE(endGatePlace(2, 0, 10, false, false).placeable);
}

/*
 * Checks how street ends are linked into junctions and how a runner's cursor moves over those
 * links, on small hand-laid streets. A test that needs a network builds its own, so no state
 * passes between tests. The side queries pick an exit by position and heading; findNearstPath
 * answers an input in the same way but also moves the cursor, whose direction and counters
 * PathInit sets. The rest covers what is read from scene names and points, which data is refused,
 * and when a waypoint counts as passed.
 */
#include <gtest/gtest.h>

#include "street_fixtures.h"
#include "streets/path_info.h"
#include "streets/touch_handler.h"

using fixtures::plusJunction;

namespace {

struct ExitCase {
    int street;
    bool reverse;
    int side;
    int neighbour;
    // 0 when the neighbour is entered at its first waypoint, its waypoint count (3 here) when
    // entered at its last. Compared only in rows that have a neighbour, so the 0 beside a -1 means
    // nothing.
    int entryReference;
};

}  // namespace

TEST(StreetNetwork, EveryJunctionExitLeadsToTheStreetOnThatSide) {
    KRX_PathInfo net(plusJunction());
    // Running street 1 in reverse the hero faces -z, so +x (street 2) is on his left.
    const ExitCase cases[] = {
        {0, false, Side_Straight, 1, 0},  {0, false, Side_Left, 3, 3}, {0, false, Side_Right, 2, 0},
        {1, true, Side_Straight, 0, 3},   {1, true, Side_Left, 2, 0},  {1, true, Side_Right, 3, 3},
        {2, true, Side_Left, 0, 3},       {2, true, Side_Right, 1, 0}, {3, false, Side_Straight, 2, 0},
        {1, false, Side_Straight, -1, 0}, {0, true, Side_Left, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "street " << c.street << " reverse " << c.reverse << " side " << c.side);
        const auto found = net.findPathBasedInput(c.street, c.reverse, c.side);
        EXPECT_EQ(found[0], c.neighbour);
        // Both lookups must name the same street, since callers use either one.
        EXPECT_EQ(net.getAdjPathID(c.street, c.reverse, c.side), c.neighbour);
        if (c.neighbour != -1) {
            EXPECT_EQ(found[1], c.entryReference);
        }
    }
}

TEST(StreetNetwork, NeighbourSearchGivesTheNextTwoWaypointsInTheNeighboursDirection) {
    KRX_PathInfo net(plusJunction());
    const auto intoLast = net.findPathBasedInput(0, false, Side_Left);  // street 3, entered at its end
    // The reference is one past the last index: a street of three waypoints entered at its end
    // gives 3, and the walk goes on to waypoints 1 and 0.
    EXPECT_EQ(intoLast[1], 3);
    EXPECT_EQ(intoLast[2], 1);
    EXPECT_EQ(intoLast[3], 0);
    EXPECT_EQ(intoLast[4], 3);  // three street ends lie within the radius, whatever their angle
    EXPECT_EQ(intoLast[5], 0);
    const auto intoFirst = net.findPathBasedInput(0, false, Side_Straight);
    EXPECT_EQ(intoFirst[1], 0);
    EXPECT_EQ(intoFirst[2], 1);
    EXPECT_EQ(intoFirst[3], 2);
}

TEST(StreetNetwork, ARefusedCandidateStillDescribesTheBestEnd) {
    // Only a right-hand street near the end: straight on finds nothing but reports that street's entry.
    auto streets = plusJunction(false);
    streets[2] = fixtures::street(2, {{2, 0, 1}, {12, 0, 1}, {22, 0, 1}});
    streets[1] = fixtures::farStreet(1);
    KRX_PathInfo net(streets);
    const auto found = net.findPathBasedInput(0, false, Side_Straight);
    // Only the first element tells whether an exit was found. The others are filled in even on
    // refusal, so they must not be read as a valid exit by themselves.
    EXPECT_EQ(found[0], -1);
    EXPECT_EQ(found[1], 0);
    EXPECT_EQ(found[2], 1);
    EXPECT_EQ(found[4], 1);
}

TEST(StreetNetwork, ALaterCandidateWinsATieAndACoincidingEndCountsOnEverySide) {
    auto streets = plusJunction(false);
    streets[1] = fixtures::street(1, {{0, 0, 1}, {0, 0, 11}, {0, 0, 21}});
    streets[2] = fixtures::street(2, {{0, 0, 2}, {0, 0, 12}, {0, 0, 22}});
    streets[3] = fixtures::street(3, {{0, 0, 0}, {-10, 0, 0}, {-20, 0, 0}});  // starts where street 0 ends
    KRX_PathInfo net(streets);
    // Street 3 starts exactly at the end of street 0, so there is no direction to measure a side
    // from, and it is the answer for all three sides.
    for (int side : {Side_Straight, Side_Left, Side_Right}) EXPECT_EQ(net.getAdjPathID(0, false, side), 3);

    streets[3] = fixtures::farStreet(3);
    KRX_PathInfo tie(streets);
    // Streets 1 and 2 both lie dead ahead, at distances 1 and 2. The later index wins although its
    // end is farther away, so the order of the registry matters here.
    EXPECT_EQ(tie.getAdjPathID(0, false, Side_Straight), 2);
}

TEST(StreetNetwork, TheIntroRouteIsNeverANeighbourButHasItsOwn) {
    std::vector<StreetPath> streets = plusJunction(false);
    // A street's index must equal its position in the list, so far streets fill the places up to
    // 29 before 28 is replaced.
    for (int i = 4; i < 30; ++i) streets.push_back(fixtures::farStreet(i));
    // The intro route starts right where street 0 ends, straight ahead, and ends beside street 1.
    streets[1] = fixtures::street(1, {{0, 0, 30}, {0, 0, 40}, {0, 0, 50}});
    streets[28] = fixtures::street(28, {{0, 0, 1}, {0, 0, 15}, {0, 0, 28}});
    KRX_PathInfo net(streets);
    // Street 1 now starts 30 units off, which leaves the intro route as the only end near the
    // origin, and it is passed over.
    EXPECT_EQ(net.getAdjPathID(0, false, Side_Straight), -1);
    EXPECT_FALSE(net.findNearstPath(0, {0, 0, -10}, {0, 0, 0}, Swipe_Straight));
    // The route ends at z = 28, two units short of street 1's start at z = 30.
    EXPECT_EQ(net.getAdjPathID(28, false, Side_Straight), 1);
}

TEST(NearestPath, AtADeadEndNoInputFindsAStreetAndTheCursorStays) {
    KRX_PathInfo net(plusJunction());
    net.PathInit(1, 0);
    // The cursor is set on the last waypoint by hand after a forward PathInit, so the direction
    // flag stays forward and a failed search can be seen to leave it alone.
    net.nStartPoint = net.currentPoint = 2;
    for (int input : {0, 1, 2, 3}) {
        EXPECT_FALSE(net.findNearstPath(1, {0, 0, 12}, {0, 0, 22}, input));
        EXPECT_EQ(net.currentPathIndex, 1);
        EXPECT_EQ(net.currentPoint, 2);
        EXPECT_FALSE(net.bTraverseReverse);
    }
}

TEST(NearestPath, PutsTheRunnerOnTheChosenStreetInItsDirection) {
    KRX_PathInfo net(plusJunction());
    ASSERT_TRUE(net.findNearstPath(0, {0, 0, -10}, {0, 0, 0}, Swipe_Left));
    EXPECT_EQ(net.currentPathIndex, 3);
    EXPECT_EQ(net.currentPoint, 3);  // entered at its last waypoint
    EXPECT_TRUE(net.bTraverseReverse);
    EXPECT_EQ(net.noOfTargetReached, 1);

    // The search starts from the street and positions passed in, not from the cursor, which stands
    // on street 3 by now. The reverse flag left by that street must be cleared again.
    ASSERT_TRUE(net.findNearstPath(0, {0, 0, -10}, {0, 0, 0}, Swipe_Up));  // anything else goes straight
    EXPECT_EQ(net.currentPathIndex, 1);
    EXPECT_FALSE(net.bTraverseReverse);
}

TEST(NearestPath, ATurnWithOnlyAStraightStreetTakesIt) {
    KRX_PathInfo net(plusJunction(false));
    // The side query stays strict and reports no left street; falling back to straight on happens
    // only in findNearstPath.
    EXPECT_EQ(net.getAdjPathID(0, false, Side_Left), -1);
    ASSERT_TRUE(net.findNearstPath(0, {0, 0, -10}, {0, 0, 0}, Swipe_Left));
    EXPECT_EQ(net.currentPathIndex, 1);
}

TEST(RunnerCursor, AnEntryInTheSecondHalfRunsTheStreetInReverse) {
    std::vector<eng::Vec3> eight;
    for (int j = 0; j < 8; ++j) eight.push_back({0, 0, 5.0f * j});
    KRX_PathInfo net({fixtures::street(0, eight)});
    struct {
        int reference;
        bool reverse;
        int reached;
    } cases[] = {{0, false, 1}, {3, false, 4}, {4, true, 5}, {8, true, 1}};
    for (const auto& c : cases) {
        net.PathInit(0, c.reference);
        EXPECT_EQ(net.bTraverseReverse, c.reverse) << c.reference;
        EXPECT_EQ(net.noOfTargetReached, c.reached) << c.reference;
        EXPECT_EQ(net.currentPoint, c.reference);
        EXPECT_EQ(net.nStartPoint, c.reference);
        EXPECT_EQ(net.fDistFrmStrtPnt, 0.0f);
    }
}

TEST(StreetNetwork, ReadsWidthKindsAndLengthFromTheScenePaths) {
    KRX_PathInfo net({{"road_0_1.25_3_2", {{0, 0, 0}, {3, 0, 4}, {3, 0, 10}}}});
    EXPECT_EQ(net.pathWidth[0], 1.25f);
    EXPECT_EQ(net.pathLocation[0], LT_Bridge);
    EXPECT_EQ(net.path_Shape_Type[0], PS_Ramp);
    EXPECT_EQ(net.pointCount[0], 3);
    // The length adds up the segments, 5 for the 3-4-5 step and then 6, not the direct distance
    // between the ends.
    EXPECT_EQ(net.pathLength[0], 11.0f);
    // Empty fields between underscores keep their place: field 1 of "a__b_" is empty and "b" is
    // still field 2.
    EXPECT_EQ(KRX_PathInfo::getCurPathIdx_Width("a__b_", 1), "");
    EXPECT_EQ(KRX_PathInfo::getCurPathIdx_Width("a__b_", 2), "b");
}

TEST(StreetNetwork, AMalformedScenePathStopsTheBuild) {
    // Failed checks have to surface as EngineError for EXPECT_THROW to see them, so this comes
    // before the first bad network is built.
    eng::throwOnFail();
    const std::vector<eng::Vec3> three{{0, 0, 0}, {0, 0, 1}, {0, 0, 2}};
    std::vector<eng::Vec3> tooMany(101, eng::Vec3(0));
    for (int j = 0; j < 101; ++j) tooMany[j].z = float(j);
    const std::vector<StreetPath> bad[] = {
        {{"path_0_1.2_0", three}},                     // four fields
        {{"path_0_wide_0_1", three}},                  // width not a number
        {{"path_0_1.2_0_x", three}},                   // shape not a number
        {{"path_1_1.2_0_1", three}},                   // index differs from its registry position
        {{"path_0_1.2_0_1", tooMany}},                 // more waypoints than the network holds
        {{"path_0_1.2_0_1", {{0, 0, 0}, {0, 0, 1}}}},  // too few for the walks
    };
    for (const auto& streets : bad) EXPECT_THROW(KRX_PathInfo{streets}, eng::EngineError) << streets[0].name;
    std::vector<StreetPath> fiftyOne;
    // The names carry their right indices, so the number of streets is the only thing wrong.
    for (int i = 0; i < 51; ++i) fiftyOne.push_back(fixtures::farStreet(i));
    EXPECT_THROW(KRX_PathInfo{fiftyOne}, eng::EngineError);
}

TEST(StreetNetwork, TargetIsReachedOnceTheMoverPassesIt) {
    const eng::Vec3 src{0, 0, 0}, dest{0, 0, 10};
    // Passing decides, not nearness: 0.1 short is not reached, while the last case is about 0.51
    // away, beside and beyond the target, and is.
    EXPECT_FALSE(KRX_PathInfo::isTargetReached(src, {0, 0, 9.9f}, dest));
    EXPECT_TRUE(KRX_PathInfo::isTargetReached(src, dest, dest));
    EXPECT_TRUE(KRX_PathInfo::isTargetReached(src, {0.5f, 0, 10.1f}, dest));
}

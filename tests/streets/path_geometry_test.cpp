#include <gtest/gtest.h>

#include "street_fixtures.h"
#include "streets/laned_window.h"
#include "streets/path_info.h"

using fixtures::plusJunction;
using fixtures::street;

namespace {

void expectNear(eng::Vec3 actual, eng::Vec3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace

TEST(PathGeometry, PointAtADistanceClampsToTheStreetAndTakesTheLaneOffsetToTheRight) {
    KRX_PathInfo net(plusJunction());
    expectNear(net.findPos(0, -1, 0), {0, 0, -19.95f});
    expectNear(net.findPos(0, 15, 0.4f), {0.4f, 0, -5});
    expectNear(net.prevPosFrFndngRot, {0.4f, 0, -10});
    EXPECT_EQ(net.findPos(0, 20, 0), eng::Vec3(0, 0, 0));
    EXPECT_EQ(net.findPos(0, 500, -0.4f), eng::Vec3(-0.4f, 0, 0));
}

TEST(PathGeometry, TheFullLengthGivesTheLastWaypointExactlyOnAnAwkwardStreet) {
    // Lengths that do not add up exactly in floats: the tutorial's gate stands on the last waypoint.
    KRX_PathInfo net({street(0, {{0.1f, 0, 0.3f}, {0.7f, 0.01f, 1.9f}, {2.3f, 0.02f, 2.2f}, {3.1f, 0, 7.7f}})});
    EXPECT_EQ(net.findPos(0, net.pathLength[0], 0), eng::Vec3(3.1f, 0, 7.7f));
    EXPECT_EQ(net.findPos(0, net.pathLength[0] + 1e-3f, 0), eng::Vec3(3.1f, 0, 7.7f));
}

TEST(PathGeometry, HeadingFollowsTheDirectionAroundTheVerticalAxis) {
    struct {
        eng::Vec3 to;
        float heading;
    } cases[] = {{{1, 0, 0}, 90}, {{-1, 0, 0}, -90}, {{0, 0, 1}, 0}, {{0, 0, -1}, 180}};
    for (const auto& c : cases) EXPECT_NEAR(KRX_PathInfo::findRotation(c.to, {0, 0, 0}).z, c.heading, 1e-4f);
    EXPECT_NEAR(KRX_PathInfo::findRotation({0, 0, 1}, {0, 0, 0}).x, 0, 1e-4f);
    EXPECT_NEAR(KRX_PathInfo::findRotation({1, 0, 0}, {0, 0, 0}).x, 90, 1e-4f);
}

TEST(PathGeometry, DistanceFromTheStreetStartRunsAlongTheWaypoints) {
    KRX_PathInfo net(plusJunction());
    EXPECT_EQ(net.objDistFrmStrtPoint(0, 0, {5, 5, 5}), 0.0f);
    EXPECT_EQ(net.objDistFrmStrtPoint(0, 1, {0, 0, -10}), 10.0f);
    EXPECT_EQ(net.objDistFrmStrtPoint(0, 1, {3, 0, -6}), 15.0f);
    // A reverse start names the last waypoint by the waypoint count: the whole street, not the empty
    // entries beyond it.
    EXPECT_EQ(net.objDistFrmStrtPoint(1, 3, {0, 0, 22}), 20.0f);
}

TEST(PathGeometry, CurveStartsAndEndsOnTheChordsEnds) {
    const eng::Vec3 p0{-1, 0, -1}, p1{0, 0, 0}, p2{1, 0, 2}, p3{3, 0, 3};
    EXPECT_EQ(KRX_PathInfo::CurvePoints(p0, p1, p2, p3, 0), p1);
    EXPECT_EQ(KRX_PathInfo::CurvePoints(p0, p1, p2, p3, 50), p2);
    // Halfway along a straight line it is the midpoint.
    expectNear(KRX_PathInfo::CurvePoints({0, 0, -1}, {0, 0, 0}, {0, 0, 1}, {0, 0, 2}, 0.5f), {0, 0, 0.5f});
    // Two coinciding ends give that point rather than a position that is not a number.
    EXPECT_EQ(KRX_PathInfo::CurvePoints(p0, p1, p1, p3, 0.2f), p1);
}

TEST(NetworkWalk, APointExactlyOnAWaypointEndsOneSegmentOrStartsTheNext) {
    KRX_PathInfo net(plusJunction());
    const auto mover = net.PositionBasedGivenDistBw2Points(0, 0, 10, false, 0);
    EXPECT_EQ(mover[0], mover[2]);
    EXPECT_EQ(mover[2], eng::Vec3(0, 0, -10));
    const auto target = net.TarPosFindngfrKickThrowObjBasedDist(0, 0, 10, false, 0);
    EXPECT_EQ(target[0], target[3]);
    EXPECT_EQ(target[3], eng::Vec3(0, 0, -10));
}

TEST(NetworkWalk, FromTheLastWaypointTheWalkCrossesTheGapToTheAskedSide) {
    KRX_PathInfo net(plusJunction());
    const auto gap = net.PositionBasedGivenDistBw2Points(0, 2, 1, false, Side_Right);
    EXPECT_EQ(gap[1], eng::Vec3(0, 0, -10));
    EXPECT_EQ(gap[2], eng::Vec3(0, 0, 0));
    EXPECT_EQ(gap[3], eng::Vec3(2, 0, 1));
    EXPECT_EQ(gap[4], eng::Vec3(12, 0, 1));
    expectNear(gap[0], glm::normalize(eng::Vec3(2, 0, 1)));

    // Past the gap into street 3, entered at its last waypoint and walked in reverse.
    const float gapLength = glm::length(eng::Vec3(-2, 0, 1));
    const auto left = net.PositionBasedGivenDistBw2Points(0, 2, gapLength + 4, false, Side_Left);
    expectNear(left[0], {-6, 0, 1});
    EXPECT_EQ(left[2], eng::Vec3(-2, 0, 1));
    EXPECT_EQ(left[3], eng::Vec3(-12, 0, 1));
    EXPECT_EQ(left[4], eng::Vec3(-22, 0, 1));
    EXPECT_EQ(left[1], eng::Vec3(0, 0, 2));  // behind street 3 the asked side (left of +x) finds street 1
}

TEST(NetworkWalk, PastADeadEndTheWalkGoesOnAlongTheLastSegment) {
    KRX_PathInfo net(plusJunction());
    const auto w = net.PositionBasedGivenDistBw2Points(1, 1, 13, false, 0);
    EXPECT_EQ(w[0], eng::Vec3(0, 0, 25));
    EXPECT_EQ(w[1], eng::Vec3(0, 0, 12));
    EXPECT_EQ(w[2], eng::Vec3(0, 0, 22));
    EXPECT_EQ(w[3], eng::Vec3(0, 0, 32));
    EXPECT_EQ(w[4], eng::Vec3(0, 0, 42));
}

TEST(NetworkWalk, InReverseTheWaypointBeforeASegmentHasTheHigherIndex) {
    std::vector<eng::Vec3> five;
    for (int j = 0; j < 5; ++j) five.push_back({0, 0, 10.0f * j});
    KRX_PathInfo net({street(0, five)});
    const auto w = net.PositionBasedGivenDistBw2Points(0, 3, 15, true, 0);
    EXPECT_EQ(w[2], five[2]);
    EXPECT_EQ(w[3], five[1]);
    EXPECT_EQ(w[1], five[3]);
    EXPECT_EQ(w[4], five[0]);
    // A negative distance lies behind the start on the first segment's line.
    EXPECT_EQ(net.PositionBasedGivenDistBw2Points(0, 3, -2, true, 0)[0], eng::Vec3(0, 0, 32));
}

TEST(CameraWalk, ReportsThePointInTheGapBetweenTwoStreets) {
    KRX_PathInfo net(plusJunction());
    bool between = true;
    const auto inside = net.findPos_FrmGivenDatas(0, 0, 15, false, between, 0);
    EXPECT_FALSE(between);
    EXPECT_EQ(inside[0], eng::Vec3(0, 0, -5));
    EXPECT_EQ(inside[4], eng::Vec3(0, 0, 2));  // street 1's entry stands beyond the last waypoint

    const auto gap = net.findPos_FrmGivenDatas(0, 1, 11, false, between, 0);
    EXPECT_TRUE(between);
    EXPECT_EQ(gap[2], eng::Vec3(0, 0, 0));
    EXPECT_EQ(gap[3], eng::Vec3(0, 0, 2));
    EXPECT_EQ(gap[4], eng::Vec3(0, 0, 12));
    EXPECT_EQ(gap[0], eng::Vec3(0, 0, 1));

    // In reverse the start is in cursor form: 2 on street 1 starts the segment from waypoint 1, whose far
    // control point is street 0's end beyond waypoint 0.
    const auto back = net.findPos_FrmGivenDatas(1, 2, 4, true, between, 0);
    EXPECT_FALSE(between);
    EXPECT_EQ(back[0], eng::Vec3(0, 0, 8));
    EXPECT_EQ(back[1], eng::Vec3(0, 0, 22));
    EXPECT_EQ(back[2], eng::Vec3(0, 0, 12));
    EXPECT_EQ(back[4], eng::Vec3(0, 0, 0));
}

// A window moved into a lane stands every point a lane's width to the right of its own on a straight
// street, also where the point reached is at the segment's start (exactly on a waypoint, or a rounding
// step past one far from the origin) and where, at a dead end, the point stood in behind it coincides
// with that start.
TEST(LanedWindow, EveryPointStandsInTheLaneAlsoRightAtTheSegmentsStart) {
    std::vector<eng::Vec3> diagonal;
    for (int j = 0; j <= 10; ++j) diagonal.push_back(eng::Vec3(-80, 0, -80) + eng::Vec3(0.6f, 0, 0.8f) * float(j));
    KRX_PathInfo net({street(0, diagonal)});
    const float lane = 0.4f;
    const eng::Vec3 right = glm::cross(eng::Vec3(0, 1, 0), eng::Vec3(0.6f, 0, 0.8f)) * lane;
    struct Case {
        int from;
        float distance;
    } cases[] = {{0, 0}, {0, 1e-6f}, {0, 0.5f}, {3, 2}, {3, 2 + 1e-6f}, {3, 2.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from waypoint " << c.from << ", " << c.distance << " on");
        const KRX_WalkResult w = net.PositionBasedGivenDistBw2Points(0, c.from, c.distance, false, Side_Straight);
        const street_math::LanedWindow l = street_math::inLane(w, lane);
        expectNear(l.reached, w[0] + right, 1e-4f);
        expectNear(l.before, w[1] + right, 1e-4f);
        expectNear(l.start, w[2] + right, 1e-4f);
        expectNear(l.end, w[3] + right, 1e-4f);
        expectNear(l.after, w[4] + right, 1e-4f);
    }
}

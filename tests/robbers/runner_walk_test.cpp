// The street walk the robber and the surprise runner share, on small junctions: the runner keeps its lane
// as it comes off a junction curve.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>

#include "../streets/engine_session.h"
#include "../streets/street_fixtures.h"
#include "robbers/runner_walk.h"
#include "streets/path_info.h"

namespace {

// A junction square whose right-hand street (2) starts `crook` off the line of the street across from it
// (3), as a junction laid by hand may be: that street stands in behind street 2's first segment.
std::vector<StreetPath> crookedSquare(float crook) {
    auto streets = fixtures::junctionSquare();
    streets[2] = fixtures::straightStreet(2, {1.75f, 0, crook}, {21.75f, 0, crook});
    return streets;
}

// A runner on its own mover, walking in a fixed lane and taking the given side at the street's end.
struct Runner {
    Runner(std::vector<StreetPath> streets, float lane, int exitSide, bool robberRules)
        : mover(std::move(streets)), exitSide(exitSide) {
        mover.PathInit(0, 0);
        mover.speed = 3.5f;
        prevPos = curPos = spline = expected = mover.pointPos[0][0];
        walk.emplace(KRX_RunnerWalk{mover, dist, prevPos, curPos, spline, direction, side, expected, velocity, needed,
                                    searchPath, searchPoint, input, nextAvailable, lane, nullptr, robberRules});
    }
    // One frame; true in the frame the junction curve ends.
    bool frame() {
        eng::App::stepFrame(1.0f / 60);
        return runner_walk::movementTick(*walk, curvePointsTaken, [this] {
            runner_walk::streetStep(
                *walk, [this] { return exitSide; }, true);
        });
    }

    KRX_PathInfo mover;
    int exitSide;
    float dist = 0, velocity = 0;
    eng::Vec3 prevPos, curPos, spline, direction{0}, side{0}, expected;
    std::array<eng::Vec3, 6> needed{};
    int searchPath = 0, searchPoint = 0, input = Side_Straight;
    bool nextAvailable = true, curvePointsTaken = false;
    std::optional<KRX_RunnerWalk> walk;
};

class RunnerWalk : public fixtures::EngineSession {};

}  // namespace

// Through a junction in each lane, turning or going straight on, where the street behind the one entered
// is off its line: from frame to frame the runner's step changes no more than the corner itself makes it
// (up to about 0.16 here in the centre lane), never jumping out of its lane and back as it comes off the curve.
TEST_F(RunnerWalk, OffAJunctionCurveInAnyLaneTheRunnerNeverLurches) {
    struct Case {
        int side, street;
    } exits[] = {{Side_Straight, 1}, {Side_Left, 3}, {Side_Right, 2}};
    for (bool robberRules : {true, false})
        for (float lane : {-0.4f, 0.0f, 0.4f})
            for (const Case& exit : exits) {
                SCOPED_TRACE(testing::Message() << (robberRules ? "robber" : "surprise runner") << ", lane " << lane
                                                << ", out by street " << exit.street);
                Runner r(crookedSquare(0.6f), lane, exit.side, robberRules);
                eng::Vec3 at = r.expected, last(0);
                float change = 0;
                int inNewStreet = 0;
                for (int frame = 0; frame < 2000 && inNewStreet < 25; ++frame) {
                    r.frame();
                    const eng::Vec3 step = r.expected - at;
                    at = r.expected;
                    if (r.mover.currentPathIndex != 0 && !r.mover.bMovingFinishdInPath) ++inNewStreet;
                    if (r.mover.currentPathIndex != 0 || r.mover.fDistFrmStrtPnt > 15)
                        change = std::max(change, glm::length(step - last));
                    last = step;
                }
                ASSERT_EQ(r.mover.currentPathIndex, exit.street);
                EXPECT_LT(change, 0.2f);  // out of the lane and back: up to 0.38
            }
}

// The frame's step may end the curve a hair past the new street's first waypoint, too close to it for the
// short way from there to give a direction. The runner still stands in its lane there, not a lane's width
// further along the street.
TEST_F(RunnerWalk, ComingOffTheCurveRightAtTheNextStreetsFirstWaypointTheRunnerStaysInItsLane) {
    const float lane = 0.4f;
    Runner r(fixtures::junctionSquare(), lane, Side_Straight, true);
    for (int frame = 0; frame < 2000 && !r.mover.bMovingFinishdInPath; ++frame) r.frame();
    ASSERT_TRUE(r.mover.bMovingFinishdInPath);
    r.frame();  // takes the curve's points
    // Straight on across the square the curve in the lane is as long as the gap. The distance run on it is
    // set so that the next frame's step ends just past its end.
    const float gap = glm::length(r.mover._nextPos - r.mover._curPos);
    const float step = r.mover.speed * eng::Time::deltaTime();
    float before = gap - step;
    while (before + step > gap) before = std::nextafter(before, 0.0f);
    while (!(before + step > gap)) before = std::nextafter(before, gap);
    ASSERT_LT(before + step - gap, 1e-5f);
    r.dist = before;
    ASSERT_TRUE(r.frame());
    // Street 1 runs along +z from (0, 0, 1.75): the lane lies at x = 0.4.
    EXPECT_NEAR(r.expected.x, lane, 1e-3f);
    EXPECT_NEAR(r.expected.z, 1.75f, 1e-3f);
}

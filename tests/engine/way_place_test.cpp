// The autopilot's place of a thing on the hero's way: along a street that bends, across its centre line,
// straight on into the junction beyond its end, and in either direction of running.

#include <gtest/gtest.h>

#include <vector>

#include "drive/way_place.h"

namespace {

// Runs 4 units along +z, then bends right onto +x for 4 more: the last units before a junction.
const std::vector<eng::Vec3> kBend = {{0, 0, 0}, {0, 0, 2}, {0, 0, 4}, {1, 0, 5}, {2, 0, 5.5f}, {4, 0, 5.5f}};

TEST(WayPlace, APointIsPlacedOnTheBendingCentreLineAndStraightOnBeyondItsEnds) {
    struct Case {
        const char* what;
        bool reverse, openStart;
        eng::Vec3 point;
        float along, lateral;
    };
    const float bendLength = 4 + std::sqrt(2.0f) + std::sqrt(1.25f) + 2;
    const Case cases[] = {
        // Round the bend the point is in the middle lane, though a straight line from the start sees it far right.
        {"on the centre line past the bend", false, true, {3, 0, 5.5f}, bendLength - 1, 0},
        {"a lane to the left past the bend", false, true, {3, 0, 5.9f}, bendLength - 1, -0.4f},
        {"a lane to the right before the bend", false, true, {0.4f, 0, 1}, 1, 0.4f},
        {"beyond the last waypoint, in the junction", false, true, {6, 0, 5.1f}, bendLength + 2, 0.4f},
        {"run the other way: left and right change sides", true, true, {0.4f, 0, 1}, bendLength - 1, -0.4f},
        {"behind the first waypoint, open", false, true, {0, 0, -1}, -1, 0},
        {"behind the first waypoint of the street turned into", false, false, {0, 0, -1}, 0, 0},
    };
    for (const Case& c : cases) {
        const drive::WayPlace at = drive::placeOnWay(kBend, c.reverse, c.point, c.openStart);
        EXPECT_NEAR(at.along, c.along, 1e-3f) << c.what;
        EXPECT_NEAR(at.lateral, c.lateral, 1e-3f) << c.what;
    }
}

}  // namespace

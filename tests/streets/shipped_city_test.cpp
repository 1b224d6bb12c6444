// The city the game ships, read through the game's own network: every street end leads exactly to the
// other streets of its junction, and the routes the tutorials and level 13 rely on run straight.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include <fstream>
#include <nlohmann/json.hpp>

#include "streets/path_info.h"

namespace {

// The junctions at the two ends of every street: waypoint 0 lies at the second, except on street 8.
const std::array<std::array<std::string, 2>, 30> kJunctions = {{
    {"Joint_00_06_07_22", "Joint_00_01_07"},    {"Joint_00_01_07", "Joint_01_03_20"},
    {"Joint_02_13_15_29", "Joint_02_03_14_29"}, {"Joint_02_03_14_29", "Joint_01_03_20"},
    {"Joint_04_17_19", "Joint_04_09_21_27"},    {"Joint_05_08_21_26", "Joint_05_18_20"},
    {"Joint_06_16_24", "Joint_00_06_07_22"},    {"Joint_00_01_07", "Joint_00_06_07_22"},
    {"Joint_05_08_21_26", "Joint_08_09_23_25"}, {"Joint_04_09_21_27", "Joint_08_09_23_25"},
    {"Joint_10_11_17", "Joint_10_11_12"},       {"Joint_10_11_12", "Joint_10_11_17"},
    {"Joint_12_18_24", "Joint_10_11_12"},       {"Joint_13_14_22", "Joint_02_13_15_29"},
    {"Joint_02_03_14_29", "Joint_13_14_22"},    {"Joint_15_16_19", "Joint_02_13_15_29"},
    {"Joint_15_16_19", "Joint_06_16_24"},       {"Joint_04_17_19", "Joint_10_11_17"},
    {"Joint_05_18_20", "Joint_12_18_24"},       {"Joint_04_17_19", "Joint_15_16_19"},
    {"Joint_01_03_20", "Joint_05_18_20"},       {"Joint_05_08_21_26", "Joint_04_09_21_27"},
    {"Joint_00_06_07_22", "Joint_13_14_22"},    {"Joint_08_09_23_25", "Joint_10_11_12"},
    {"Joint_06_16_24", "Joint_12_18_24"},       {"Joint_08_09_23_25", "Joint_25_26_27"},
    {"Joint_05_08_21_26", "Joint_25_26_27"},    {"Joint_04_09_21_27", "Joint_25_26_27"},
    {"Joint_25_26_27", "Joint_08_09_23_25"},    {"Joint_02_13_15_29", "Joint_02_03_14_29"},
}};
constexpr int kIntroRoute = 28;
constexpr int kStreetWithTurnedRow = 8;

std::string junctionAt(int street, bool firstWaypoint) {
    const bool second = firstWaypoint != (street == kStreetWithTurnedRow);
    return kJunctions[street][second ? 1 : 0];
}

// The streets other than `street` that meet at a junction; the intro route is never one of them.
std::set<int> othersAt(const std::string& junction, int street) {
    std::set<int> others;
    for (int i = 0; i < 30; ++i)
        if (i != street && i != kIntroRoute && (kJunctions[i][0] == junction || kJunctions[i][1] == junction))
            others.insert(i);
    return others;
}

// The waypoint paths of the shipped game scene, as the scene's registry lists them (scene order).
// Placement composes the positions of the path objects and their parents, which carry no turn or scale.
void collectPaths(const nlohmann::json& node, eng::Vec3 origin, bool turned, std::vector<StreetPath>& out) {
    const auto position = [](const nlohmann::json& o) {
        if (!o.contains("position")) return eng::Vec3(0);
        const auto& p = o["position"];
        return eng::Vec3(p[0].get<float>(), p[1].get<float>(), p[2].get<float>());
    };
    turned = turned || node.contains("rotation") || node.contains("scale");
    const eng::Vec3 at = origin + position(node);
    bool isPath = false;
    for (const auto& c : node.value("components", nlohmann::json::array()))
        if (c.value("type", "") == "WaypointPath") isPath = true;
    if (isPath) {
        EXPECT_FALSE(turned) << node["name"];
        StreetPath street{node["name"].get<std::string>(), {}};
        for (const auto& waypoint : node["children"]) street.points.push_back(at + position(waypoint));
        out.push_back(std::move(street));
    }
    for (const auto& child : node.value("children", nlohmann::json::array())) collectPaths(child, at, turned, out);
}

std::vector<StreetPath> shippedStreets() {
    std::ifstream file(std::string(ROOKRUN_TEST_ASSETS) + "/Scenes/game.scene.json");
    EXPECT_TRUE(file.good());
    const nlohmann::json scene = nlohmann::json::parse(file);
    std::vector<StreetPath> streets;
    for (const auto& root : scene["objects"]) collectPaths(root, eng::Vec3(0), false, streets);
    return streets;
}

class ShippedCity : public testing::Test {
protected:
    void SetUp() override { eng::throwOnFail(); }

    // Follows the straight exit from a street run in a direction; returns the next street and its direction.
    std::pair<int, bool> straightOn(KRX_PathInfo& net, int street, bool reverse) {
        const auto found = net.findPathBasedInput(street, reverse, Side_Straight);
        return {found[0], found[1] != 0};
    }
};

}  // namespace

TEST_F(ShippedCity, EveryStreetEndLeadsToTheOtherStreetsOfItsJunction) {
    KRX_PathInfo net(shippedStreets());
    ASSERT_EQ(net.pathCount(), 30);
    for (int street = 0; street < 30; ++street) {
        if (street == kIntroRoute) continue;
        for (bool reverse : {false, true}) {
            const std::string junction = junctionAt(street, reverse);
            SCOPED_TRACE(testing::Message()
                         << "street " << street << (reverse ? " in reverse" : " forward") << " at " << junction);
            std::set<int> exits;
            int sides = 0;
            for (int side = Side_Straight; side <= Side_Right; ++side) {
                const int next = net.getAdjPathID(street, reverse, side);
                if (next == -1) continue;
                exits.insert(next);
                ++sides;
            }
            EXPECT_EQ(exits, othersAt(junction, street));
            EXPECT_EQ(sides, static_cast<int>(exits.size())) << "one street on two sides";
        }
    }
}

TEST_F(ShippedCity, ARunnerFindsTheSameStreetsAtTheEndAsTheTableHolds) {
    KRX_PathInfo net(shippedStreets());
    for (int street = 0; street < 30; ++street) {
        if (street == kIntroRoute) continue;
        for (bool reverse : {false, true}) {
            const int count = net.pointCount[street];
            const eng::Vec3 last = net.pointPos[street][reverse ? 0 : count - 1];
            const eng::Vec3 before = net.pointPos[street][reverse ? 1 : count - 2];
            for (int side = Side_Straight; side <= Side_Right; ++side) {
                const int expected = net.getAdjPathID(street, reverse, side);
                if (expected == -1) continue;
                KRX_PathInfo runner = net;
                ASSERT_TRUE(runner.findNearstPath(street, before, last, side)) << street << " side " << side;
                EXPECT_EQ(runner.currentPathIndex, expected) << street << " side " << side;
            }
        }
    }
}

TEST_F(ShippedCity, TheTutorialRoutesAndLevelThirteenRunStraightThrough) {
    KRX_PathInfo net(shippedStreets());
    // Tutorials 0 to 2 start on 25 forward and run straight to the gate at the end of 17.
    std::vector<int> route{25};
    std::pair<int, bool> at{25, false};
    for (int i = 0; i < 3; ++i) {
        at = straightOn(net, at.first, at.second);
        route.push_back(at.first);
    }
    EXPECT_EQ(route, (std::vector<int>{25, 23, 10, 17}));
    EXPECT_EQ(straightOn(net, 29, false).first, 13);  // tutorial 3

    // Level 13 runs 22 forward, reaches 7 and comes back through 0.
    const auto found = [&](int street, bool reverse) {
        std::set<int> exits;
        for (int side = Side_Straight; side <= Side_Right; ++side)
            exits.insert(net.getAdjPathID(street, reverse, side));
        return exits;
    };
    ASSERT_TRUE(found(22, false).count(7));
    const auto into7 = net.findPathBasedInput(22, false, [&] {
        for (int side = Side_Straight; side <= Side_Right; ++side)
            if (net.getAdjPathID(22, false, side) == 7) return side;
        return -1;
    }());
    EXPECT_TRUE(found(7, into7[1] != 0).count(0));
}

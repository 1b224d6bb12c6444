/*
 * Builds small street scenes out of engine objects and checks what KRX_PathInfo makes of them: the
 * network it reads from the waypoint paths, and the street and junction models it shows or hides.
 * StreetScene::buildScene has to run before a KRX_PathInfo is constructed, because no later call
 * hands it the scene. The visibility tests then compare the active children of "Terrian" with
 * lists of names. The last test needs no scene, just a frame time.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine_session.h"
#include "street_fixtures.h"
#include "streets/path_info.h"

namespace {

// The order matters: shownModels() lists children as they were parented, streets first and then
// these, so the expected lists follow it.
const char* const kJunctions[] = {
    "Joint_00_06_07_22", "Joint_00_01_07",    "Joint_01_03_20",    "Joint_02_13_15_29", "Joint_02_03_14_29",
    "Joint_04_17_19",    "Joint_04_09_21_27", "Joint_05_08_21_26", "Joint_05_18_20",    "Joint_06_16_24",
    "Joint_08_09_23_25", "Joint_10_11_17",    "Joint_10_11_12",    "Joint_12_18_24",    "Joint_13_14_22",
    "Joint_15_16_19",    "Joint_25_26_27",
};

class StreetScene : public fixtures::EngineSession {
protected:
    // The given streets as waypoint paths, and a street model per street and the junction models under
    // "Terrian" (all but the intro route's, and all but `missing`).
    void buildScene(const std::vector<StreetPath>& streets, const std::string& missing = "") {
        for (const StreetPath& street : streets) {
            eng::Object* path = eng::Object::create(street.name);
            path->add<eng::WaypointPath>();
            // Waypoints are numbered from 0 under their path, in the order of the street's points.
            for (size_t j = 0; j < street.points.size(); ++j) {
                eng::Object* waypoint = eng::Object::create(fmt::format("wp{}", j));
                waypoint->transform().setParent(&path->transform());
                waypoint->transform().setPosition(street.points[j]);
            }
        }
        terrian = eng::Object::create("Terrian");
        auto model = [&](const std::string& name) {
            if (name == missing) return;
            eng::Object::create(name)->transform().setParent(&terrian->transform());
        };
        // Index 28 gets a path but no model, so thirty streets give 29 street models.
        for (int i = 0; i < static_cast<int>(streets.size()); ++i)
            if (i != 28) model(fmt::format("street_{:02}", i));
        for (const char* junction : kJunctions) model(junction);
    }
    bool shown(const std::string& name) const { return terrian->transform().find(name)->object().activeSelf(); }
    std::vector<std::string> shownModels() const {
        std::vector<std::string> names;
        for (eng::Object* child : terrian->children())
            if (child->activeSelf()) names.push_back(child->name);
        return names;
    }

    // Null until buildScene() runs; shown() and shownModels() dereference it unchecked.
    eng::Object* terrian = nullptr;
};

// The four streets of the plus junction keep indices 0 to 3, so farStreet(4) to farStreet(29) land
// at their own index.
std::vector<StreetPath> thirtyStreets() {
    std::vector<StreetPath> streets = fixtures::plusJunction();
    for (int i = 4; i < 30; ++i) streets.push_back(fixtures::farStreet(i));
    return streets;
}

}  // namespace

TEST_F(StreetScene, TheNetworkIsReadFromTheScenesPathsWithLiveWaypoints) {
    buildScene(fixtures::plusJunction());
    KRX_PathInfo net;
    ASSERT_EQ(net.pathCount(), 4);
    EXPECT_EQ(net.pointPos[2][1], eng::Vec3(12, 0, 1));
    EXPECT_EQ(net.pathLength[3], 20.0f);
    EXPECT_EQ(net.getAdjPathID(0, false, Side_Left), 3);
    // Path 3 with its three points: the waypoints are now checked as live scene objects, not as
    // the stored positions read above.
    net.PathInit(3, 3);
    ASSERT_EQ(net.waypoints.size(), 3u);
    EXPECT_EQ(net.waypoints[2]->transform().position(), eng::Vec3(-2, 0, 1));
    EXPECT_EQ(net.pathContainer->object().name, fixtures::streetName(3));
}

TEST_F(StreetScene, OnlyTheStreetBeingRunItsJunctionsAndTheStreetAheadAreShown) {
    buildScene(thirtyStreets());
    KRX_PathInfo net;
    net.Load_StreetReferences();
    // The intro view: streets 25 to 27 and the junction beyond 25.
    EXPECT_EQ(shownModels(), (std::vector<std::string>{"street_25", "street_26", "street_27", "Joint_25_26_27"}));

    // Each ShowGiven_Streets call replaces the view before it: 26 and 27 go out here, and 25 goes
    // out at the next call.
    net.ShowGiven_Streets(25, false, false);
    EXPECT_EQ(shownModels(), (std::vector<std::string>{"street_25", "Joint_08_09_23_25", "Joint_25_26_27"}));

    net.ShowGiven_Streets(0, false, true);
    EXPECT_EQ(shownModels(), (std::vector<std::string>{"street_00", "street_01", "Joint_00_06_07_22", "Joint_00_01_07",
                                                       "Joint_13_14_22"}));
    // This one adds to the view, so streets 2 and 3 join what is already shown.
    net.Show_AdjStreets(0, false);
    EXPECT_TRUE(shown("street_02"));
    EXPECT_TRUE(shown("street_03"));

    net.Disable_Enable_All_Streets(true);
    EXPECT_EQ(shownModels().size(), 29u + 17u);
}

TEST_F(StreetScene, AMissingStreetModelStopsTheStart) {
    // The model left out is a junction's; the error is expected from the loading call, not from
    // the constructor.
    buildScene(thirtyStreets(), "Joint_12_18_24");
    KRX_PathInfo net;
    EXPECT_THROW(net.Load_StreetReferences(), eng::EngineError);
}

TEST_F(StreetScene, ShrinkingBlendsByTheFrameTimeAndNeverOvershoots) {
    // The blend share is frame time times speed: 0.02 * 10 takes 0.2 off 1, while 0.02 * 1000 is
    // 20 and must stop at the target exactly.
    eng::App::stepFrame(0.02);
    const eng::Vec3 from{1, 1, 1}, to{0, 0, 0};
    const eng::Vec3 step = KRX_PathInfo::ScaleDownObject(from, to, 10);
    EXPECT_NEAR(step.x, 1 - 0.02f * 10, 1e-5f);
    EXPECT_EQ(KRX_PathInfo::ScaleDownObject(from, to, 1000), to);
}

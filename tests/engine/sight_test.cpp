// The autopilot's eyes: what the main camera shows of the streets, and what a house on a corner hides.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "drive/sight.h"
#include "engine/engine.h"
#include "streets/path_info.h"

namespace {

StreetPath street(int index, std::vector<eng::Vec3> points) {
    return {"path_" + std::to_string(index) + "_1.2_" + std::to_string(LT_City) + "_1", std::move(points)};
}

// A crossing at the origin: street 0 comes along +z, street 1 goes on straight, street 2 leaves to the right
// (+x) and street 3 to the left. Houses stand in the four corners.
std::vector<StreetPath> crossing() {
    return {street(0, {{0, 0, -20}, {0, 0, -10}, {0, 0, 0}}), street(1, {{0, 0, 2}, {0, 0, 12}, {0, 0, 22}}),
            street(2, {{2, 0, 1}, {12, 0, 1}, {22, 0, 1}}), street(3, {{-22, 0, 1}, {-12, 0, 1}, {-2, 0, 1}})};
}

class Sight : public ::testing::Test {
protected:
    void SetUp() override {
        char folder[] = "/tmp/rookrun-sight-XXXXXX";
        ASSERT_TRUE(mkdtemp(folder));
        eng::AppConfig config;
        config.assetDir = ROOKRUN_TEST_ASSETS;
        config.profileDir = folder;
        config.window = config.draw = config.sound = false;
        config.simulatedClock = true;
        config.width = 320;
        config.height = 480;
        ASSERT_TRUE(eng::App::init(config));
        eng::Object* o = eng::Object::create("Camera");
        o->tag = "MainCamera";
        camera = o->add<eng::Camera>();
        // The chase camera's place: behind the hero and a little above him, looking down street 0.
        o->transform().setPosition({0, 0.77f, -12});
        o->transform().lookAt({0, 0.72f, -9});
    }
    void TearDown() override { eng::App::shutdown(); }
    eng::Camera* camera = nullptr;
    KRX_PathInfo network{crossing()};
};

TEST_F(Sight, AThingIsSeenOnTheRoadAheadAndNotBehindACornerHouseOrOutOfThePicture) {
    struct Case {
        const char* what;
        eng::Vec3 point;
        bool seen;
    };
    const Case cases[] = {
        {"on the hero's street ahead", {0.4f, 0.1f, -4}, true},
        {"across the crossing, straight on", {0, 0.1f, 5}, true},
        {"in the crossing, a lane to the right", {1, 0.1f, 1.5f}, true},
        {"round the corner to the right, behind the corner house", {4, 0.1f, 1}, false},
        {"round the corner to the left, behind the corner house", {-4, 0.1f, 1}, false},
        {"high over the corner house, above the roofs", {4, 3, 1}, true},
        {"behind the camera", {0, 0.1f, -16}, false},
        {"beyond where the camera draws", {0, 0.1f, 9}, false},
    };
    drive::Sight sight(0.4);
    for (const Case& c : cases) EXPECT_EQ(sight.inView(network, c.point), c.seen) << c.what;
}

TEST_F(Sight, AThingIsNoticedTheReactionTimeAfterItFirstCameIntoViewAndThenKept) {
    drive::Sight sight(0.4);
    const eng::Vec3 ahead{0, 0.1f, -4}, hidden{4, 0.1f, 1};
    EXPECT_FALSE(sight.noticed(network, 1, {ahead}));
    EXPECT_FALSE(sight.noticed(network, 2, {hidden}));
    for (int i = 0; i < 30; ++i) eng::App::stepFrame(1.0 / 60);  // half a second
    EXPECT_TRUE(sight.noticed(network, 1, {ahead}));
    EXPECT_FALSE(sight.noticed(network, 2, {hidden})) << "the time counts from its first look, not from the start";
    // Seen once, a thing stays known when the camera turns away.
    camera->object().transform().lookAt({0, 0.72f, -20});
    EXPECT_TRUE(sight.noticed(network, 1, {ahead}));
}

}  // namespace

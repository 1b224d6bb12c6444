// The autopilot's eyes: what the main camera shows of the streets, and what a house on a corner hides.

#include <gtest/gtest.h>

#include "core/krx_math.h"
#include "drive/sight.h"
#include "engine_session.h"
#include "street_fixtures.h"
#include "streets/street_network_state.h"

namespace {

// At a crossing (street 0 comes along +z to the origin, street 1 goes on straight, streets 2 and 3 leave to
// the right and the left), with houses in its four corners.
class Sight : public fixtures::EngineSession {
protected:
    void SetUp() override {
        EngineSession::SetUp();
        eng::Object* o = eng::Object::create("Camera");
        o->tag = "MainCamera";
        camera = o->add<eng::Camera>();
        // The chase camera's place: behind the hero and a little above him, looking down street 0.
        o->transform().setPosition({0, 0.77f, -12});
        o->transform().lookAt({0, 0.72f, -9});
    }
    eng::Camera* camera = nullptr;
    KRX_PathInfo network{fixtures::plusJunction()};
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

// A bystander goes back to his pavement and comes out again on a later street: the same figure, but a new
// sight, noticed only the reaction time after it shows again. While it is looked for, it stays known.
TEST_F(Sight, AThingGoneAWhileIsNoticedAnewWhenItComesAgain) {
    drive::Sight sight(0.4);
    const eng::Vec3 ahead{0, 0.1f, -4};
    auto wait = [](double seconds) {
        for (int i = 0; i < int(seconds * 60); ++i) eng::App::stepFrame(1.0 / 60);
    };
    sight.noticed(network, 7, {ahead});
    for (int i = 0; i < 5; ++i) {  // looked for every second
        wait(1);
        EXPECT_TRUE(sight.noticed(network, 7, {ahead}));
    }
    wait(5);  // gone
    EXPECT_FALSE(sight.noticed(network, 7, {ahead}));
    wait(0.5);
    EXPECT_TRUE(sight.noticed(network, 7, {ahead}));
}

// At the end of street 0 the robber is out of sight round a corner: the exit taken is the one the HUD's dial
// points to, as the run turns its marker from the hero's place, the robber's and the hero's heading.
TEST_F(Sight, TheExitTakenIsTheOneTheDirectionDialPointsTo) {
    struct Case {
        const char* what;
        eng::Vec3 robber;
        int side;
    };
    const Case cases[] = {
        {"behind the corner house on the right", {4, 0.1f, 1}, Side_Right},
        {"behind the corner house on the left", {-4, 0.1f, 1}, Side_Left},
        {"far down the street straight on", {1, 0.1f, 20}, Side_Straight},
        {"ahead and a little to the right: nearer straight on", {3, 0.1f, 6}, Side_Straight},
        {"ahead and far to the right", {8, 0.1f, 3}, Side_Right},
        {"behind, a little to the right: no exit leads to him", {1, 0.1f, -4}, -1},
    };
    const eng::Vec3 hero{0, 0, -1}, heading{0, 0, 1};
    drive::Sight sight(0.4);
    for (const Case& c : cases) {
        const float dial = KRX_Math::AngleBtwPoints(hero, {c.robber.x, 0, c.robber.z}, heading);
        EXPECT_EQ(drive::sideOfDial(network, 0, false, dial), c.side) << c.what;
    }
    EXPECT_FALSE(sight.inView(network, cases[0].robber)) << "the robber on the right is hidden";
    // Run the other way along street 1 the crossing's sides change: the right-hand exit is street 3.
    const float dial = KRX_Math::AngleBtwPoints({0, 0, 3}, {-4, 0, 1}, {0, 0, -1});
    const int side = drive::sideOfDial(network, 1, true, dial);
    EXPECT_EQ(side, Side_Right);
    EXPECT_EQ(network.findPathBasedInput(1, true, side)[0], 3);
}

}  // namespace

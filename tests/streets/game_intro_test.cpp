/*
 * Flies the camera carrier through its intro in a scene built from street objects, then checks the
 * joint walk that follows. The fixture fills the street list, swaps slot 28 for a short known
 * route and adds the mover last. The tests advance the simulated clock, steer the mover through
 * static flags and read back its position. The flight has to be over before the joint walk can be
 * tested.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "core/hero.h"
#include "engine_session.h"
#include "street_fixtures.h"
#include "streets/game_intro.h"
#include "streets/path_info.h"
#include "ui/game_view.h"
#include "ui/screen_modes.h"

namespace {

class IntroMover : public fixtures::EngineSession {
protected:
    void SetUp() override {
        EngineSession::SetUp();
        std::vector<StreetPath> streets = fixtures::plusJunction();
        for (int i = 4; i < 30; ++i) streets.push_back(fixtures::farStreet(i));
        // Three waypoints one unit apart make this route 2 units long, which the step count in the
        // first test relies on.
        streets[28] = fixtures::street(28, {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}});
        for (const StreetPath& street : streets) {
            eng::Object* path = eng::Object::create(street.name);
            path->add<eng::WaypointPath>();
            for (size_t j = 0; j < street.points.size(); ++j) {
                eng::Object* waypoint = eng::Object::create(fmt::format("wp{}", j));
                waypoint->transform().setParent(&path->transform());
                waypoint->transform().setPosition(street.points[j]);
            }
        }
        KRX_GameView::nScreenMode = Screen_None;
        carrier = eng::Object::create("CamIntroTarget");
        intro = carrier->add<GameIntro>();
    }
    eng::Object* carrier = nullptr;
    GameIntro* intro = nullptr;
};

}  // namespace

TEST_F(IntroMover, FliesTheIntroRouteAndShowsHomeInTheStepThatPassesItsEnd) {
    int steps = 0;
    while (!GameIntro::bIntroOver && steps < 200) {
        // Checked before each step, so a home screen shown before the step that ends the flight
        // fails here.
        EXPECT_EQ(KRX_GameView::nScreenMode, Screen_None);
        eng::App::stepFrame(0.02);
        ++steps;
    }
    // Two units at 2.5 a second: 0.8 s, forty physics steps.
    EXPECT_NEAR(steps, 40, 1);
    EXPECT_EQ(KRX_GameView::nScreenMode, Screen_HomeScreen);
    // The carrier does not stay at the route's last waypoint, (0, 0, 2), but is put at the place
    // the joint walk starts from.
    EXPECT_EQ(carrier->transform().position(), eng::Vec3(0.475f, 0.04f, -70.146f));
}

TEST_F(IntroMover, TheJointWalkWaitsForTheRobberySceneAndStartsAgainAfterAReset) {
    while (!GameIntro::bIntroOver) eng::App::stepFrame(0.02);
    KRX_Hero::bRobbingSceneFinished = false;
    KRX_Hero::bCamStartFollow = false;
    for (int i = 0; i < 50; ++i) eng::App::stepFrame(0.02);
    EXPECT_EQ(carrier->transform().position(), eng::Vec3(0.475f, 0.04f, -70.146f));
    // The robbery flag is still false: this flag alone sets the walk off.
    KRX_Hero::bCamStartFollow = true;
    for (int i = 0; i < 20; ++i) eng::App::stepFrame(0.02);
    EXPECT_EQ(intro->currentCamJointIdx, 1);
    intro->resetAll();
    EXPECT_EQ(intro->currentCamJointIdx, 0);
    EXPECT_EQ(carrier->transform().position(), eng::Vec3(0.475f, 0.04f, -70.146f));
    // The reset rewinds the walk, not the flight.
    EXPECT_TRUE(GameIntro::bIntroOver);
}
